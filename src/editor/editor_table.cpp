#include "editor/editor_table.h"

#include <algorithm>

#include "core/element_file_reader.h"
#include "core/set_format.h"
#include "platform/file_system.h"

namespace quarvo {

EditorLoad LoadEditorTable(std::string_view file_name, EditorTable& table) {
  EditorLoad load;
  table.entries.clear();
  fs::TextReader reader;
  load.error = reader.Open(file_name);
  if (load.error != 0) return load;
  table.entries.reserve(static_cast<std::size_t>(table.capacity));
  while (!reader.AtEnd()) {
    std::string_view lines[3];
    int got = 0;
    for (; got < 3 && !reader.AtEnd(); ++got) lines[got] = reader.NextLine();
    if (got < 3) {
      load.leftover_lines = got;
      break;
    }
    if (table.full()) {
      load.too_many = true;
      table.entries.clear();
      break;
    }
    table.entries.push_back(EditorEntry{false, ElementSet::From(lines[0], lines[1], lines[2])});
    ++load.sets;
  }
  // A file without one set in the NASA two-line format holds no element sets (see
  // ReadElementSets): nothing of it is shown as sets.
  const bool holds_sets = std::any_of(table.entries.begin(), table.entries.end(), [](const EditorEntry& entry) {
    return HasSetFormat(entry.set.line1, entry.set.line2);
  });
  if (load.sets > 0 && !holds_sets) {
    table.entries.clear();
    load.sets = 0;
    load.leftover_lines = 0;
  }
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
  return ElementSet::From("New Satellite", "1 00000U          00000.00000000  .00000000                      0000",
                          "2 00000 000.0000 000.0000 0000000 000.0000 000.0000 00.00000000 00000");
}

}  // namespace quarvo
