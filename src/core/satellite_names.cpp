#include "core/satellite_names.h"

#include "files/file_system.h"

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
  // Room for every line at once (a name line has about 30 characters), so that the table
  // is not built again as it grows.
  names.names_.reserve(reader.size() / 24 + 1);
  while (!reader.AtEnd()) {
    const std::string_view entry = reader.NextLine();
    // The first line of a catalog number is kept; later ones add nothing.
    names.names_.try_emplace(std::string(entry.substr(0, 5)), entry.size() > 6 ? entry.substr(6, 20) : "");
  }
  return names;
}

}  // namespace quarvo
