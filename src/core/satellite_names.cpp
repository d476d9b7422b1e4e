#include "core/satellite_names.h"

#include "platform/file_system.h"
#include "screen/text.h"

namespace quarvo {

const std::string* SatelliteNames::Find(std::string_view catalog) const {
  auto it = names_.find(std::string(catalog));
  return it == names_.end() ? nullptr : &it->second;
}

SatelliteNames SatelliteNames::Read(std::string_view file_name) {
  SatelliteNames names;
  fs::TextReader reader;
  if (reader.Open(file_name) != fs::kOk) return names;
  names.available_ = true;
  while (!reader.AtEnd()) {
    std::string entry = reader.ReadLine();
    // emplace keeps the first line of a catalog number.
    names.names_.emplace(Columns(entry, 1, 5), Mid(entry, 7, 20));
  }
  return names;
}

}  // namespace quarvo
