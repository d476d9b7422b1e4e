#pragma once

#include <memory>
#include <string>

#include "editor/editor_printer.h"
#include "editor/editor_table.h"
#include "editor/paper_pages.h"
#include "editor/selector_cursor.h"
#include "files/printer.h"

namespace quarvo {

class FilesInUse;
struct CommandOptions;
struct Config;
struct Features;
struct RunState;
class Screen;

// Everything the element editor keeps while it runs: the working table with its marks, the
// selector's cursor and page, the searches, the printed pages, and the parts of the run it
// reads and changes: the switches, the values in force (the input and output names), the
// run's counts and the guard over the files in use.
struct EditorState {
  EditorState(const CommandOptions& run_options, Config& run_config, RunState& run_state, FilesInUse& files_in_use,
              Screen& scr, const Features& table_of_features, int table_capacity)
      : options(run_options),
        config(run_config),
        run(run_state),
        files(files_in_use),
        screen(scr),
        features(table_of_features),
        printer(EditorPrinter(files_in_use, printer_refusal)),
        pages(*printer) {
    table.capacity = table_capacity;
  }

  const CommandOptions& options;
  Config& config;
  RunState& run;
  FilesInUse& files;
  Screen& screen;
  const Features& features;

  EditorTable table;
  SelectorCursor cursor;
  // Why the printer is a file that must not be printed into, for the log ("" when it is not).
  std::string printer_refusal;
  std::unique_ptr<Printer> printer;
  PaperPages pages;

  std::string last_search;
  std::string search_text;
  std::string starting_input;  // the input data file name as the editor started
  std::string sorted_name;     // the name the sort saved its file under

  // The number of sets in the table, which the editor returns as the element count.
  int sets = 0;

  // The entry under the cursor.
  EditorEntry& current() { return table.at(cursor.cursor()); }
  // The element count follows the table.
  void CountChanged() { sets = table.count(); }
};

}  // namespace quarvo
