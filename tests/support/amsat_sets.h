#pragma once

#include <string>
#include <vector>

#include "core/amsat_writer.h"

namespace quarvo::testing {

// Element sets given as NASA lines (name, line 1, line 2 each) in the AMSAT form the
// selective output writes: the fixture of the AMSAT conversion.
inline std::vector<std::string> AmsatFileLines(const std::vector<std::string>& nasa) {
  std::vector<std::string> amsat;
  for (std::size_t i = 0; i + 2 < nasa.size(); i += 3) {
    for (auto& line : AmsatLines(nasa[i], nasa[i + 1], nasa[i + 2])) amsat.push_back(std::move(line));
  }
  return amsat;
}

}  // namespace quarvo::testing
