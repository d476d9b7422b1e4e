#pragma once

#include <string>
#include <vector>

#include "core/element_set.h"
#include "support/harness.h"

// Element sets built field by field, with correct check digits.
namespace quarvo::testing {

struct SetFields {
  std::string name = "TEST SAT";
  std::string catalog = "25544";            // line 1 and 2, columns 3-7
  std::string epoch = "18245.50000000";     // line 1, columns 19-32
  std::string drag = " .00001234";          // line 1, columns 34-43
  std::string inclination = " 51.6400";     // line 2, columns 9-16
  std::string eccentricity = "0006703";     // line 2, columns 27-33
  std::string mean_motion = "15.40000000";  // line 2, columns 53-63
};

inline std::string Place(std::string line, int col, const std::string& text) {
  if (line.size() < col - 1 + text.size()) line.resize(col - 1 + text.size(), ' ');
  line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return line;
}

inline std::vector<std::string> SetLines(const SetFields& s) {
  std::string l1 = "1 00000U 98067A   00000.00000000  .00000000  00000-0  10270-3 0  999";
  l1 = Place(l1, 3, s.catalog);
  l1 = Place(l1, 19, s.epoch);
  l1 = Place(l1, 34, s.drag);
  std::string l2 = "2 00000  51.6400 247.4627 0006703 130.5360 325.0288 15.72125391 5635";
  l2 = Place(l2, 3, s.catalog);
  l2 = Place(l2, 9, s.inclination);
  l2 = Place(l2, 27, s.eccentricity);
  l2 = Place(l2, 53, s.mean_motion);
  return {s.name, WithCheckDigit(l1), WithCheckDigit(l2)};
}

// The lines of several sets, one after the other.
inline std::vector<std::string> FileLines(const std::vector<SetFields>& sets) {
  std::vector<std::string> lines;
  for (const auto& s : sets) {
    for (auto& line : SetLines(s)) lines.push_back(line);
  }
  return lines;
}

inline void WriteSets(const std::string& file, const std::vector<SetFields>& sets) {
  WriteFile(file, Crlf(FileLines(sets)));
}

// A table of up to 1000 sets holding these sets in order.
inline ElementTable TableOf(const std::vector<SetFields>& sets) {
  ElementTable table(1000);
  for (const auto& s : sets) {
    auto lines = SetLines(s);
    table.Add(ElementSet::From(lines[0], lines[1], lines[2]));
  }
  return table;
}

}  // namespace quarvo::testing
