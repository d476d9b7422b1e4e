#include "core/field_texts.h"

#include "text/text.h"

namespace quarvo {

std::array<std::string, 12> FieldTexts(const ElementSet& set) {
  const std::string_view l1 = set.line1;
  const std::string_view l2 = set.line2;
  return {
      set.name.str(),
      Columns(l1, 3, 7),
      Columns(l1, 19, 32),
      Columns(l1, 66, 68),
      Columns(l2, 9, 16),
      Columns(l2, 18, 25),
      std::string(".").append(Columns(l2, 27, 33)),
      Columns(l2, 35, 42),
      Columns(l2, 44, 51),
      Columns(l2, 53, 63),
      Columns(l1, 34, 43),
      Columns(l2, 64, 68),
  };
}

}  // namespace quarvo
