#pragma once

#include <string>
#include <vector>

namespace quarvo {

struct AppState;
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

// Reads the select file for the selective output: "LOADING SELECT FILE" at row 11, column
// 28, the select count set, and the log line naming the file, or the reason it could not be
// read. Line `capacity` + 1 throws TableOverflow.
SelectEntries LoadSelectEntries(AppState& state, Screen& screen, int capacity);

}  // namespace quarvo
