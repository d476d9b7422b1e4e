#include "core/field_texts.h"

#include "core/element_columns.h"
#include "text/number_format.h"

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

double EccentricityOf(std::string_view line2) {
  const std::string_view digits = FieldOf(line2, nasa::kEccentricity);
  char text[nasa::kEccentricity.width + 1] = {'.'};
  digits.copy(text + 1, digits.size());
  return ParseFixedPoint(std::string_view(text, digits.size() + 1), 0);
}

}  // namespace quarvo
