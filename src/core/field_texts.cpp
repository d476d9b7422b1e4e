/*
 * Copies the fields of a set into twelve strings whose order must match kFieldLabels, index for
 * index. The eccentricity gets its assumed point in front: the digits 0012345 become .0012345.
 */
#include "core/field_texts.h"

#include "core/element_columns.h"

namespace quarvo {

std::array<std::string, 12> FieldTexts(const ElementSet& set) {
  auto text = [&set](LineField field) { return std::string(set.Field(field)); };
  return {
      set.name.str(),
      text(nasa::kCatalogNumber),
      text(nasa::kEpoch),
      text(nasa::kShownSetNumber),
      text(nasa::kInclination),
      text(nasa::kRaOfNode),
      std::string(".").append(set.Field(nasa::kEccentricity)),
      text(nasa::kArgOfPerigee),
      text(nasa::kMeanAnomaly),
      text(nasa::kMeanMotion),
      text(nasa::kFirstDerivative),
      text(nasa::kRevolutionNumber),
  };
}

}  // namespace quarvo
