#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace quarvo {

inline constexpr std::string_view kNameFileName = "SATNAME.DAT";

// The optional name file SATNAME.DAT, read once: one satellite a line, columns 1-5 the
// catalog number exactly as in line 1 columns 3-7, column 6 any separator, columns 7-26
// the name. The first line of a catalog number is the one that counts.
class SatelliteNames {
 public:
  // Whether the file could be read.
  bool available() const { return available_; }
  // The name text of the first line for `catalog` (columns 7-26 as they stand, so possibly
  // short or blank), or nullptr when no line has that catalog number.
  const std::string* Find(std::string_view catalog) const;

  // Reads the name file `file_name`; a file that cannot be read gives no names.
  static SatelliteNames Read(std::string_view file_name = kNameFileName);

 private:
  bool available_ = false;
  std::unordered_map<std::string, std::string> names_;
};

}  // namespace quarvo
