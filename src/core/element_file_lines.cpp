/*
 * Routes one set to the appender of the chosen layout; a format other than kNasa takes the AMSAT
 * branch.
 */
#include "core/element_file_lines.h"

#include "core/amsat_writer.h"
#include "core/element_file_writer.h"

namespace quarvo {

void AppendElementText(std::string& text, const ElementSet& set, ElementFormat format) {
  if (format == ElementFormat::kNasa) {
    AppendNasaText(text, set);
  } else {
    AppendAmsatText(text, set.name, set.line1, set.line2);
  }
}

}  // namespace quarvo
