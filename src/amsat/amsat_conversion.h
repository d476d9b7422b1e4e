#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "amsat/amsat_reader.h"
#include "core/element_set.h"

namespace quarvo {

// The counts and findings of one conversion.
struct Conversion {
  std::string output;  // the sets converted, in file order, as the text of the NASA file
  int converted = 0;
  int errors = 0;                  // sets ended by a missing key or by the end of the file
  std::vector<std::string> notes;  // report lines about sets that were not converted
  // The lines of each set that was not converted, as read, for FAILED.TXT.
  std::vector<std::vector<std::string>> not_converted;
};

// What the conversion tells its screen as it goes; either may be empty.
struct ConversionProgress {
  // A converted set as read (before its check digits), the sets converted by then and the
  // progress mark: at the first set, every 64th after it, and the last one at the end when
  // it was not told yet (DrawnDuringRun).
  std::function<void(const ElementSet& set, int converted, char mark)> set;
  // A set that was not converted, as the screen tells it: "bad format Epoch day  NAME",
  // "Input File ends at line N inside the set of NAME".
  std::function<void(std::string_view notice)> notice;
};

// Converts every set `reader` gives into NASA 2-Line text with its check digits computed
// with `plus_value` as the value of "+"; touches no screen and writes no file.
Conversion ConvertAmsatSets(AmsatSetReader& reader, int plus_value, const ConversionProgress& progress);

}  // namespace quarvo
