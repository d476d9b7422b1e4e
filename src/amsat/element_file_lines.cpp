/*
 * Builds the whole text of an element file in memory, appending set after set through the writer
 * of the chosen format. The reserved size is only an estimate that saves regrowth; longer sets
 * still fit.
 */
#include "amsat/element_file_lines.h"

#include "amsat/amsat_writer.h"
#include "core/element_file_writer.h"

namespace quarvo {

void AppendElementText(std::string& text, const ElementSet& set, ElementFormat format) {
  if (format == ElementFormat::kNasa) {
    AppendNasaText(text, set);
  } else {
    AppendAmsatText(text, set.name, set.line1, set.line2);
  }
}

std::string ElementFileText(const std::vector<ElementSet>& sets, ElementFormat format) {
  std::string text;
  // About 180 characters a set in NASA form, 300 in AMSAT form.
  text.reserve(sets.size() * (format == ElementFormat::kNasa ? 184 : 320));
  for (const ElementSet& set : sets) AppendElementText(text, set, format);
  return text;
}

}  // namespace quarvo
