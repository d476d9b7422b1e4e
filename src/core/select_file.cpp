#include "core/select_file.h"

#include "core/element_set.h"
#include "platform/file_system.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"

namespace quarvo {

std::string SelectFileLine(std::string_view catalog_number, std::string_view name) {
  return FitWidth(catalog_number, 5) + ":" + TrimRight(FitWidth(name, kNameWidth));
}

void CountSelectFile(AppState& state) {
  state.select_count = 0;
  if (state.select_file.empty()) return;
  state.errors.ClearFileFlags();
  fs::TextReader reader;
  ErrorTrap(state.errors, reader.Open(state.select_file));
  if (state.errors.bad_file_name) state.errors.file_not_found = kOn;
  if (state.errors.file_not_found) return;
  // An empty file counts 0. A select file holds at most as many lines as the table holds
  // sets; line 1001 is the table overflow.
  while (!reader.AtEnd()) {
    if (state.select_count == kTableCapacity) ErrorTrap(state.errors, 9);
    reader.ReadLine();
    ++state.select_count;
  }
}

}  // namespace quarvo
