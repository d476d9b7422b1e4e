#pragma once

#include <string>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

struct Config;
struct RunState;
class Screen;

inline constexpr int kSelectEntryWidth = 26;

// The lines of the satellite select file as entries of 26 characters (characters 1-5 the
// catalog number, 7-26 the name), and what kept them from being read.
struct SelectEntries {
  std::vector<std::string> entries;
  std::string problem;  // empty when the file was read
  // The file was read but holds not one NNNNN:NAME line, so it can choose no satellite.
  bool no_select_lines = false;
};

// The name line a set chosen by `entry` is written under: the entry's name text
// (characters 7-26) without the blanks before it, or the set's own name when the entry
// gives none ("07530:", a bare catalog number). A name line that is empty or begins with a
// blank makes the file one that no loader takes.
std::string NameForEntry(const std::string& entry, const ElementSet& set);

// Reads the select file for the selective output: "LOADING SELECT FILE" at row 11, column
// 28, the select count set, and the log line naming the file, or the reason it could not be
// read. Line `capacity` + 1 throws TableOverflow.
SelectEntries LoadSelectEntries(const Config& config, RunState& run, Screen& screen, int capacity);

}  // namespace quarvo
