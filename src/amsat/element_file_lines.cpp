#include "amsat/element_file_lines.h"

#include "amsat/amsat_writer.h"
#include "core/element_file_writer.h"

namespace quarvo {

std::vector<std::string> ElementFileLines(const std::vector<ElementSet>& sets, ElementFormat format) {
  if (format == ElementFormat::kNasa) return NasaLines(sets);
  std::vector<std::string> lines;
  lines.reserve(sets.size() * 13);
  for (const ElementSet& set : sets) {
    for (std::string& line : AmsatLines(set.name, set.line1, set.line2)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace quarvo
