#include "editor/edit_element_file.h"

#include "core/files_in_use.h"
#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "editor/selector.h"
#include "editor/set_detail_screen.h"
#include "screen/box.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/features.h"
#include "services/left_out.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "text/text.h"

namespace quarvo {

namespace {

// What is wrong with the file stands on row 13 from column 3, over a blank row.
constexpr layout::Position kLoadProblem{13, 3};
constexpr layout::Area kLoadProblemLine{{kLoadProblem.row, kLoadProblem.row}, 1, layout::kScreenCols};
constexpr int kLoadProblemWidth = 76;  // up to column 78

// Loads the input data file into the table: the cursor on set 1 of page 1, a new paper page.
// False when the file cannot be worked on; what is wrong is shown and logged.
bool LoadTable(EditorState& s) {
  Screen& screen = s.screen;
  const Config& config = s.config;
  s.pages.Reset();
  screen.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, layout::kLoadingElements);
  const EditorLoad load = LoadEditorTable(config.input_file, s.table);
  s.cursor = SelectorCursor(s.table.count());
  s.CountChanged();

  LeaveOutUnreadSets(config, s.run, s.files, config.input_file, load.left_out);
  const std::string problem = LoadProblemText(config.input_file, load, s.table.capacity);
  if (load.usable())
    AppendLog(config, s.run, {"    " + config.input_file + " Read into Array for EDITING", SeparatorLine()});
  if (problem.empty()) return true;

  AppendLog(config, s.run, {"    " + problem, SeparatorLine()});
  screen.SetColors(config.colors.main);
  ClearArea(screen, kLoadProblemLine);
  screen.WriteAt(kLoadProblem.row, kLoadProblem.col, Left(problem, kLoadProblemWidth), config.colors.main);
  EditorPause(screen, config.colors, kAnyKeyToContinue, layout::kPausePrompt, BlinkOnMenu(config.colors));
  return load.usable();
}

void ReleaseTable(EditorState& s) {
  s.table.entries.clear();
  s.table.entries.shrink_to_fit();
}

}  // namespace

SetsRead EditElementFile(const CommandOptions& options, Config& config, RunState& run, FilesInUse& files,
                         Screen& screen, const Features& features) {
  EditorState editor(options, config, run, files, screen, features, options.max_sets);
  editor.starting_input = config.input_file;
  for (;;) {
    if (!LoadTable(editor)) break;
    if (RunSelector(editor) == SelectorExit::kLeave) break;
    // The sort reads the file itself; the table is read again from the file it names, and
    // printing starts again on page 1.
    ReleaseTable(editor);
    FinishPrintedPage(editor);
    // What the sort read is counted again when the table is read from the file it names.
    features.sort_element_file(options, config, run, files, screen, editor.starting_input, editor.sorted_name);
  }
  ReleaseTable(editor);
  FinishPrintedPage(editor);
  return editor.sets;
}

}  // namespace quarvo
