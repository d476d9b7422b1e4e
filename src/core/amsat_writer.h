#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvo {

// One element set in AMSAT form: the twelve labelled lines (name, catalog number, epoch,
// element set number, the four angles, eccentricity, mean motion, decay rate, revolution
// number) and the empty line that ends the set, taken from the name line and the two NASA
// data lines.
std::vector<std::string> AmsatLines(std::string_view name_line, std::string_view line1, std::string_view line2);
// The same lines appended to `text`, each ended by CR LF.
void AppendAmsatText(std::string& text, std::string_view name_line, std::string_view line1, std::string_view line2);

}  // namespace quarvo
