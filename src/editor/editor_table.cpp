#include "editor/editor_table.h"

#include "core/element_file_reader.h"
#include "core/new_set.h"

namespace quarvo {

EditorLoad LoadEditorTable(std::string_view file_name, EditorTable& table) {
  EditorLoad load;
  table.entries.clear();
  // The plain read of the element files: sets of three lines as they stand, nothing of a
  // file without one set in the NASA two-line format.
  ElementTable sets(table.capacity);
  try {
    const SetReadResult read = ReadElementSets(file_name, sets);
    load.error = read.error;
    load.sets = read.sets;
    load.leftover_lines = read.leftover_lines;
    load.left_out.damaged = read.damaged;
    load.left_out.leftover = read.leftover;
  } catch (const TableOverflow&) {
    load.too_many = true;  // the table stays empty
    return load;
  }
  table.entries.reserve(sets.sets().size());
  for (const ElementSet& set : sets.sets()) table.entries.push_back(EditorEntry{false, set});
  return load;
}

std::string LoadProblemText(std::string_view file_name, const EditorLoad& load, int capacity) {
  if (load.too_many) {
    return std::string(file_name) + " holds more than " + std::to_string(capacity) + " element sets";
  }
  SetReadResult result;
  result.error = load.error;
  result.sets = load.sets;
  result.leftover_lines = load.leftover_lines;
  return ReadProblemText(file_name, result);
}

ElementSet NewSatellite() {
  // The second derivative, the drag term and the ephemeris type, which the field editor has
  // no parameter for, in their zero forms: the set is one that readers take as it stands.
  return ElementSet::From(kNewSetName, kNewSetLine1, kNewSetLine2);
}

}  // namespace quarvo
