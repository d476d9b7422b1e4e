#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/element_file_reader.h"
#include "core/element_set.h"

namespace quarvo {

// One set of the element editor's working table and its mark.
struct EditorEntry {
  bool marked = false;
  ElementSet set;
  // Changed by the field editor's save and not written to a file since: lost if the table
  // is thrown away.
  bool edited = false;
};

// The element editor's working table: the sets of the input data file, then the sets added,
// up to its capacity.
struct EditorTable {
  int capacity = kTableCapacity;
  std::vector<EditorEntry> entries;

  int count() const { return static_cast<int>(entries.size()); }
  bool full() const { return count() >= capacity; }
  // Set i, counted from 1.
  EditorEntry& at(int i) { return entries.at(static_cast<std::size_t>(i - 1)); }
  const EditorEntry& at(int i) const { return entries.at(static_cast<std::size_t>(i - 1)); }
};

// How the input data file was read into the table.
struct EditorLoad {
  int error = 0;           // error number when the file could not be read
  int sets = 0;            // complete sets read
  int leftover_lines = 0;  // lines of an incomplete last set, not used
  bool too_many = false;   // the file holds more sets than the table takes
  // The sets left out of the table for failing the format check, and the lines of a last
  // set cut short (SetReadResult::damaged, leftover), for FAILED.TXT.
  SetReadResult left_out;
  // The table can be worked on: the file was read and fits.
  bool usable() const { return error == 0 && !too_many; }
};

// Reads the file's sets of three lines (name, line 1, line 2, each filled or cut to its
// width) into the table, all unmarked. A file with more sets than the capacity leaves the
// table empty.
EditorLoad LoadEditorTable(std::string_view file_name, EditorTable& table);

// What is wrong with the file, in one line ("" when it was read whole).
std::string LoadProblemText(std::string_view file_name, const EditorLoad& load, int capacity);

// The blank set that A adds: "New Satellite" with every field in its zero form.
ElementSet NewSatellite();

}  // namespace quarvo
