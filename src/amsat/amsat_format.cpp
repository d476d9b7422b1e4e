/*
 * Tests and splits a single labelled line, keeping no state; a line shorter than the key fails
 * before any comparison.
 */
#include "amsat/amsat_format.h"

#include "screen/text.h"

namespace quarvo {

bool CarriesAmsatKey(std::string_view line, std::string_view key) {
  return line.size() >= key.size() && ToUpper(line.substr(0, key.size())) == key;
}

std::string AmsatValue(std::string_view line) {
  std::size_t colon = line.find(':');
  return colon == std::string_view::npos ? "" : TrimLeft(line.substr(colon + 1));
}

}  // namespace quarvo
