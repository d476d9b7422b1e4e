#include "tools/file_utilities_menu.h"

#include <optional>
#include <string>

#include "core/element_set.h"
#include "core/format_repair.h"
#include "screen/box.h"
#include "screen/key_names.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/app_state.h"
#include "services/features.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/main_frame.h"
#include "text/text.h"
#include "tools/file_name_prompt.h"
#include "tools/utility_heading.h"

namespace quarvo {

namespace {

using layout::Area;
using layout::Position;

constexpr Position kHeading{layout::kHeadingRow, 31};
constexpr Position kPromptText{layout::kPromptRow, 23};
constexpr Position kNoInput{layout::kPromptRow, 16};
constexpr Position kNoInputPause{layout::kMessageRow, 29};
constexpr Position kFileError{layout::kMessageRow, 30};
constexpr Position kLoadFailed{layout::kPromptRow, 3};
// After the configuration editor the notices stand in the work area.
constexpr Position kReloadFailed{12, 20};
constexpr Area kReloadFailedArea{{12, 12}, 20, 60};
constexpr int kPromptWidth = layout::kInteriorLast - kLoadFailed.col + 1;  // row 18 from column 3
constexpr Area kLoadFailedArea{{layout::kPromptRow, layout::kPromptRow}, 3, 60};
// The loading notices are cleared over the longer one's width.
constexpr Area kLoadingNoticeArea{{layout::kLoadingNotice.row, layout::kLoadingNotice.row},
                                  layout::kLoadingNotice.col,
                                  static_cast<int>(std::string_view(layout::kLoadingElements).size())};
constexpr Area kPausePromptArea{{layout::kMessageRow, layout::kMessageRow}, layout::kPausePrompt.col, 20};
// The clock and the blank before it, cleared while the duplicate check runs.
constexpr Area kClockArea{{layout::kTitleRow, layout::kTitleRow}, layout::kClock.col - 1, layout::kClockWidth + 1};

// The item lines stand from column 1 on rows 6 to 16; the item's key stands in column 22.
constexpr MenuLines kItemLines{.col = 1};
constexpr int kItemCol = 22;
// The reloads of the input file while the loader reports failures are bounded, so that a
// file that can never be repaired cannot keep the menu loading for ever.
constexpr int kMaxReloads = 3;

constexpr std::string_view kDidNotLoad = "File DID NOT load LOAD Check filename";

// What a key asks of the menu: an item, or to return to the main menu.
enum class UtilityCommand {
  kNone,
  kLoadInputFile,
  kLoadSelectFile,
  kChangeLogFile,
  kChangeOutputFile,
  kCreateSelectFile,
  kEditElementFile,
  kCheckDuplicates,
  kEditConfiguration,
  kConvertAmsat,
  kViewFile,
  kLeave,
};

constexpr KeyBinding<UtilityCommand> kUtilityKeys[] = {
    {"1", UtilityCommand::kLoadInputFile, MenuItem(6, kItemCol, "1. Load Input Data File")},
    {"2", UtilityCommand::kLoadSelectFile, MenuItem(7, kItemCol, "2. Load Satellite Select File")},
    {"3", UtilityCommand::kChangeLogFile, MenuItem(8, kItemCol, "3. Change Log File Name")},
    {"4", UtilityCommand::kChangeOutputFile, MenuItem(9, kItemCol, "4. Change Output Data File")},
    {"5", UtilityCommand::kCreateSelectFile, MenuItem(10, kItemCol, "5. Create Satellite Select File")},
    {"6", UtilityCommand::kEditElementFile, MenuItem(11, kItemCol, "6. View/Edit Satellite Element File")},
    {"7", UtilityCommand::kCheckDuplicates, MenuItem(12, kItemCol, "7. Check Input File for Duplicates")},
    {"8", UtilityCommand::kEditConfiguration, MenuItem(13, kItemCol, "8. View/Edit Configuration File")},
    {"9", UtilityCommand::kConvertAmsat, MenuItem(14, kItemCol, "9. Convert AMSAT format File to Nasa 2-Line")},
    {"V", UtilityCommand::kViewFile, MenuItem(15, kItemCol, "V. File Viewer")},
    {"0", UtilityCommand::kLeave, MenuItem(16, kItemCol, "0. Return to Main Menu")},
    {key_names::kEsc, UtilityCommand::kLeave},
};

// What one visit of the menu keeps: the listing masks the user narrowed, whether the file
// error message may show, and the file last chosen for viewing.
struct Visit {
  std::string input_mask = "*.*";
  std::string select_mask = "*.SEL";  // items 2 and 5
  std::string log_mask = "*.LOG";
  std::string output_mask = "*.*";
  std::string view_mask = "*.*";
  bool error_display = false;
  std::string view_file;
};

class FileUtilities {
 public:
  FileUtilities(AppState& state, Screen& screen, const Features& features)
      : state_(state), screen_(screen), features_(features), menu_(screen, state.config.colors, cursor_) {}

  void Run() {
    Redraw();
    menu_.Run<UtilityCommand>(
        kUtilityKeys, UtilityCommand::kNone, [] {}, [this](UtilityCommand command) { return Act(command); });
  }

 private:
  // Every key turns the error display on; an item runs and the menu is drawn again.
  LoopNext Act(UtilityCommand command) {
    visit_.error_display = true;
    switch (command) {
      case UtilityCommand::kNone: return LoopNext::kStay;
      case UtilityCommand::kLoadInputFile: LoadInputFile(); break;
      case UtilityCommand::kLoadSelectFile: LoadSelectFile(); break;
      case UtilityCommand::kChangeLogFile: ChangeLogFile(); break;
      case UtilityCommand::kChangeOutputFile: ChangeOutputFile(); break;
      case UtilityCommand::kCreateSelectFile: CreateSelectFile(); break;
      case UtilityCommand::kEditElementFile: EditElementFile(); break;
      case UtilityCommand::kCheckDuplicates: CheckDuplicates(); break;
      case UtilityCommand::kEditConfiguration: EditConfiguration(); break;
      case UtilityCommand::kConvertAmsat: ConvertAmsat(); break;
      case UtilityCommand::kViewFile: ViewFile(); break;
      case UtilityCommand::kLeave: return LoopNext::kLeave;
    }
    Redraw();
    return LoopNext::kStay;
  }

  // The heading on row 4, with row 18 and the file fields of rows 22 and 23 cleared.
  void DrawHeading() {
    screen_.SetColors(state_.config.colors.menu);
    DrawUtilityHeading(screen_, kHeading, "File Utilities Menu");
  }

  // The menu redraw that ends every item.
  void Redraw() {
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    DrawHeading();
    screen_.WriteAt(kPromptText.row, kPromptText.col, "Select the Item you wish to change ", state_.config.colors.menu);
    DrawStatusBox(state_, screen_);

    screen_.SetColors(state_.config.colors.main);
    menu_.DrawItems<UtilityCommand>(kUtilityKeys, kItemLines);
    menu_.DrawMarker();
    DrawBoxRow(screen_, layout::kFrameBottomRow, layout::kFrameLeft, layout::kFrameRight, BoxLine::kBottom,
               state_.config.colors.border, state_.config.colors.border);
    ShowFileError();
    screen_.SetColors(state_.config.colors.main);
  }

  // Row 24: what went wrong with the last file, while the error display is on; a bad name
  // wins over a missing file.
  void ShowFileError() {
    screen_.SetColors(state_.config.colors.menu);
    ClearArea(screen_, layout::kMessageArea);
    if (!visit_.error_display) return;
    std::string_view message;
    if (state_.run.errors.file_not_found) message = "NO FILE BY THAT NAME";
    if (state_.run.errors.bad_file_name) message = "BAD FILENAME TRY AGAIN";
    if (!message.empty()) screen_.WriteAt(kFileError.row, kFileError.col, message, BlinkOnMenu(state_.config.colors));
  }

  std::optional<std::string> Ask(const FileNamePrompt& prompt) {
    std::optional<std::string> name = AskFileName(state_.config.colors, state_.run.errors, screen_, prompt, [this] {
      DrawFrame(state_, screen_);
      DrawHeading();
      DrawStatusBox(state_, screen_);
    });
    if (!name) visit_.error_display = false;
    return name;
  }

  // A load failure: its message where the item shows it, over its cleared area, and a key.
  void ShowLoadFailure(std::string_view message, layout::Position at, ColorPair colors, layout::Area area) {
    PauseForKey(screen_, Pause{.text = message, .at = at, .colors = colors, .clear = area});
  }

  // "File DID NOT load ..." on the prompt row, and a key.
  void ShowDidNotLoad() { ShowLoadFailure(kDidNotLoad, kLoadFailed, state_.config.colors.menu, kLoadFailedArea); }

  // A name that the files in use refuse: the reason on the prompt row and in the log, and a
  // key; the name in force stays.
  void ShowRefusal(const std::string& text) {
    AppendLog(state_, {"    " + text, SeparatorLine()});
    const std::string shown = Left(text, kPromptWidth);
    Pause pause;
    pause.text = shown;
    pause.at = kLoadFailed;
    pause.colors = state_.config.colors.menu;
    pause.clear = layout::kPromptArea;
    PauseForKey(screen_, pause);
  }

  // Whether `name` may be taken for `purpose`; when it may not, the refusal is shown with
  // what stays as it was (`kept`).
  bool MayName(const std::string& name, FilePurpose purpose, std::string_view kept) {
    const std::optional<FileUse> use = FileConflict(state_, name, purpose);
    if (use) ShowRefusal(name + " is " + std::string(FileUseText(*use)) + " -- " + std::string(kept));
    return !use;
  }

  // Items 5, 6 and 7 work on loaded sets: without them a message and a key.
  bool HasInput() {
    if (state_.run.element_count != 0) return true;
    screen_.SetColors(state_.config.colors.menu);
    ClearArea(screen_, layout::kPromptArea);
    screen_.WriteAt(kNoInput.row, kNoInput.col, "NO INPUT FILE ACTIVE ", BlinkOnMenu(state_.config.colors));
    screen_.SetColors(state_.config.colors.menu);
    screen_.Write("- First Load Input Data File");
    Pause pause;
    pause.text = kHitReturnToContinue;
    pause.at = kNoInputPause;
    pause.colors = state_.config.colors.menu;
    PauseForKey(screen_, pause);
    return false;
  }

  // The loader. A repair or a load report clears the screen, so the frame, the heading and
  // the labels are drawn anew afterwards.
  void Load() {
    TakeSetsRead(state_, LoadElementFile(state_, screen_));
    DrawFrame(state_, screen_);
    DrawHeading();
    DrawStatusLabels(state_, screen_);
    screen_.SetColors(state_.config.colors.main);
  }

  // The loader, and again on the repaired file while it reports failures. A load whose
  // file could not be opened or written is not followed by FIXED.TLE, which may then be an
  // older file.
  void LoadInput() {
    Load();
    auto failed_again = [this] {
      return state_.run.failure_counter > 0 && !state_.run.errors.file_not_found && !state_.run.errors.bad_file_name;
    };
    for (int reload = 0; failed_again() && reload < kMaxReloads; ++reload) {
      state_.config.input_file = kFixedFileName;
      Load();
    }
  }

  void LoadInputFile() {
    auto name = Ask({"Enter the filename.ext for your data file", visit_.input_mask});
    if (!name || !MayName(*name, FilePurpose::kInputName, "Input Data File not loaded")) return;
    state_.config.input_file = *name;
    LoadInput();
    if (!state_.run.errors.file_not_found) return;
    LogNotLoaded(state_, state_.config.input_file);
    TakeSetsRead(state_, 0);
    ShowDidNotLoad();
  }

  void LoadSelectFile() {
    auto name = Ask({"Enter filename.ext of Select Element file", visit_.select_mask});
    if (!name || !MayName(*name, FilePurpose::kSelectName, "Select File not loaded")) return;
    state_.config.select_file = *name;
    CountSelectFile(state_);
    if (state_.run.errors.file_not_found) {
      LogNotLoaded(state_, state_.config.select_file);
      ShowDidNotLoad();
      state_.run.errors.file_not_found = false;
      return;
    }
    state_.config.select_active = true;
  }

  // A log name that stands for a file in use is refused: the reports appended to it would
  // corrupt that file. So is a file that is neither empty nor a log, which the next start
  // would create anew.
  void ChangeLogFile() {
    auto name = Ask({"Enter the filename.ext for your data file", visit_.log_mask});
    if (!name) return;
    if (const std::optional<LogRefusal> refusal = LogNameRefusal(state_, *name)) {
      ShowRefusal(*name + " " + refusal->shown + " -- Log File Name not changed");
      return;
    }
    state_.config.log_file = *name;
  }

  void ChangeOutputFile() {
    state_.run.errors.bad_file_name = false;
    auto name = Ask({"Enter the filename.ext for your output file", visit_.output_mask});
    if (name && MayName(*name, FilePurpose::kOutputName, "Output File Name not changed"))
      state_.config.output_file = *name;
  }

  void ShowLoadingNotice(std::string_view notice) {
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, kLoadingNoticeArea);
    screen_.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, notice);
  }

  void CreateSelectFile() {
    if (!HasInput()) return;
    state_.run.errors.bad_file_name = false;
    auto name = Ask({"Enter filename to CREATE new Select file", visit_.select_mask, layout::kWorkRows.last, true});
    // The picks are made only for a file they may be written to.
    if (!name || !MayName(*name, FilePurpose::kSelectFile, "Select File not created")) return;
    state_.config.select_file = *name;
    state_.run.select_count = 0;
    ClearArea(screen_, layout::kWorkArea);
    ShowLoadingNotice(layout::kLoadingElements);
    Load();
    ClearArea(screen_, kLoadingNoticeArea);
    // The file may have gone or changed since it was loaded: without sets there is
    // nothing to pick from, and the loader or the notice below has said why.
    if (state_.run.element_count == 0 || state_.run.errors.file_not_found) {
      state_.config.select_file.clear();
      if (state_.run.errors.file_not_found) {
        LogNotLoaded(state_, state_.config.input_file);
        TakeSetsRead(state_, 0);
        ShowDidNotLoad();
      }
      screen_.SetColors(state_.config.colors.main);
      ClearArea(screen_, layout::kWorkArea);
      return;
    }
    const int added = features_.create_select_file ? features_.create_select_file(state_, screen_) : 0;
    if (added < 1) {
      state_.config.select_file.clear();
      visit_.error_display = false;
    } else {
      CountSelectFile(state_);
    }
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, layout::kWorkArea);
  }

  void EditElementFile() {
    if (!HasInput()) return;
    state_.table.Release();
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    if (features_.edit_element_file) {
      TakeSetsRead(state_, features_.edit_element_file(state_, screen_, features_, state_.capacity()));
    }
    state_.table.Create(state_.capacity());
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    DrawFrame(state_, screen_);
  }

  void CheckDuplicates() {
    if (!HasInput()) return;
    state_.table.Release();
    screen_.SetColors(state_.config.colors.menu);
    ClearArea(screen_, kClockArea);
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    if (features_.check_duplicates)
      TakeSetsRead(state_, features_.check_duplicates(state_, screen_, state_.capacity()));
    state_.table.Create(state_.capacity());
    screen_.SetColors(state_.config.colors.menu);
    ClearArea(screen_, layout::kPromptArea);
    Pause pause;
    pause.colors = BlinkOnMenu(state_.config.colors);
    pause.clock_colors = state_.config.colors.menu;
    PauseForKey(screen_, pause);
    screen_.SetColors(state_.config.colors.menu);
    ClearArea(screen_, kPausePromptArea);
    screen_.SetColors(state_.config.colors.main);
    visit_.error_display = false;
  }

  void EditConfiguration() {
    const std::string input = state_.config.input_file;
    const std::string select = state_.config.select_file;
    if (features_.edit_config) TakeSetsRead(state_, features_.edit_config(state_, screen_));
    DrawFrame(state_, screen_);
    ClearArea(screen_, layout::kWorkArea);
    // The redraw as far as the labels of rows 22 and 23, while the new names load.
    DrawHeading();
    DrawStatusLabels(state_, screen_);
    screen_.SetColors(state_.config.colors.main);
    visit_.error_display = false;

    if (state_.config.input_file != input) {
      ShowLoadingNotice(layout::kLoadingElements);
      Load();
      if (state_.run.errors.file_not_found) {
        LogNotLoaded(state_, state_.config.input_file);
        TakeSetsRead(state_, 0);
        state_.run.errors.file_not_found = false;
        ShowReloadFailed(kDidNotLoad);
      }
    }
    if (state_.config.select_file != select) {
      ShowLoadingNotice(layout::kLoadingSelectFile);
      CountSelectFile(state_);
      if (state_.run.errors.file_not_found) {
        LogNotLoaded(state_, state_.config.select_file);
        state_.config.select_file.clear();
        state_.run.errors.file_not_found = false;
        state_.run.select_count = 0;
        ShowReloadFailed("Select DID NOT load LOAD Check filename");
      }
    }
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, layout::kWorkArea);
  }

  // A reload after the configuration editor failed: its message on row 12, and a key.
  void ShowReloadFailed(std::string_view message) {
    ShowLoadFailure(message, kReloadFailed, state_.config.colors.main, kReloadFailedArea);
  }

  void ConvertAmsat() {
    if (features_.convert_amsat) features_.convert_amsat(state_, screen_);
    visit_.error_display = false;
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    DrawFrame(state_, screen_);
  }

  void ViewFile() {
    auto name = Ask({"Enter the filename.ext to view", visit_.view_mask});
    if (!name) return;
    visit_.view_file = *name;
    state_.table.Release();
    if (features_.view_file) features_.view_file(state_, screen_, features_, visit_.view_file);
    // The table comes back empty, as after the editor and the duplicate check.
    state_.table.Create(state_.capacity());
    screen_.SetColors(state_.config.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    DrawFrame(state_, screen_);
  }

  AppState& state_;
  Screen& screen_;
  const Features& features_;
  Visit visit_;
  // The arrow moves over the whole work area, rows 6 to 16.
  MenuCursor cursor_{layout::kWorkRows.first, layout::kMenuMarkerCol, 1, layout::kWorkRows.first,
                     layout::kWorkRows.last};
  Menu menu_;
};

}  // namespace

void FileUtilitiesMenu(AppState& state, Screen& screen, const Features& features) {
  FileUtilities(state, screen, features).Run();
}

}  // namespace quarvo
