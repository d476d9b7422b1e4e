#pragma once

#include <memory>
#include <string>

#include "editor/editor_printer.h"
#include "editor/editor_table.h"
#include "editor/paper_pages.h"
#include "editor/selector_cursor.h"
#include "files/printer.h"

namespace quarvo {

struct AppState;
struct Features;
class Screen;

// Everything the element editor keeps while it runs: the working table with its marks, the
// selector's cursor and page, the searches, the printed pages, and the caller's state.
struct EditorState {
  EditorState(AppState& app, Screen& scr, const Features& table_of_features, int table_capacity)
      : state(app),
        screen(scr),
        features(table_of_features),
        capacity(table_capacity),
        printer(EditorPrinter(app, printer_refusal)),
        pages(*printer) {
    table.capacity = capacity;
  }

  AppState& state;
  Screen& screen;
  const Features& features;
  int capacity;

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
