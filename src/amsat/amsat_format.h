#pragma once

#include <array>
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
bool CarriesAmsatKey(std::string_view line, std::string_view key);

// The value of a labelled line: the text behind its first ":", leading blanks removed
// (a unit behind the value stays part of it); empty when the line has no ":".
std::string AmsatValue(std::string_view line);

}  // namespace quarvo
