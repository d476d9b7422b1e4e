#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The AMSAT element layout: twelve labelled lines per set, then an empty line.
namespace quarvo {

struct AmsatField {
  std::string_view label;  // as written, trailing blanks included
  std::string_view key;    // what a reader looks for at the start of the line
};

inline constexpr int kAmsatFieldCount = 12;

inline constexpr std::array<AmsatField, kAmsatFieldCount> kAmsatFields{{
    {"Satellite: ", "SAT"},
    {"Catalog Number: ", "CAT"},
    {"Epoch Time:      ", "EPO"},
    {"Element Set:     ", "ELE"},
    {"Inclination:      ", "INC"},
    {"RA of Node:       ", "RA"},
    {"Eccentricity:    ", "ECC"},
    {"Arg of Perigee:   ", "ARG"},
    {"Mean Anomaly:     ", "MEAN A"},
    {"Mean Motion:   ", "MEAN M"},
    {"Decay rate:     ", "DEC"},
    {"Epoch Orbit:    ", "EPO"},
}};

// Whether the line carries the key: its first characters, as many as the key has, in
// capital letters, equal the key (so "catalog number" carries "CAT").
constexpr bool CarriesAmsatKey(std::string_view line, std::string_view key) {
  if (line.size() < key.size()) return false;
  // Compared character by character in capitals, without a copy of the line's start.
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = line[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != key[i]) return false;
  }
  return true;
}

// The value of a labelled line: the text behind its first ":", leading blanks removed
// (a unit behind the value stays part of it); empty when the line has no ":". The value is
// a part of the line, read where it stands.
std::string_view AmsatValue(std::string_view line);

// Reads a line that should carry the field's key: false when it does not, otherwise true
// with its value (AmsatValue) in `value`. A line that starts with the field's label as
// written, the common case, has its value read straight behind the label.
inline bool ReadAmsatLine(std::string_view line, const AmsatField& field, std::string_view& value) {
  if (line.starts_with(field.label)) {
    std::size_t start = field.label.size();
    while (start < line.size() && line[start] == ' ') ++start;
    value = line.substr(start);
    return true;
  }
  if (!CarriesAmsatKey(line, field.key)) return false;
  value = AmsatValue(line);
  return true;
}

// Whether the file `name` is in the AMSAT layout: among its first lines, one that carries
// the key of the first field ("Satellite: ...") followed by one that carries the second
// ("Catalog Number: ..."). Read from the file's start only.
bool IsAmsatFile(std::string_view name);

}  // namespace quarvo
