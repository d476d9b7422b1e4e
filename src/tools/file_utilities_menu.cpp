#include "tools/file_utilities_menu.h"

#include <optional>
#include <string>

#include "core/element_set.h"
#include "core/files_in_use.h"
#include "core/format_repair.h"
#include "screen/box.h"
#include "screen/key_names.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/features.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/main_frame.h"
#include "services/run_state.h"
#include "services/selection.h"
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
  FileUtilities(const CommandOptions& options, Config& config, RunState& run, const Selection& selection,
                FilesInUse& files, ElementTable& table, Screen& screen, const Features& features)
      : options_(options),
        config_(config),
        run_(run),
        selection_(selection),
        files_(files),
        table_(table),
        screen_(screen),
        features_(features),
        menu_(screen, config.colors, cursor_) {}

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
    screen_.SetColors(config_.colors.menu);
    DrawUtilityHeading(screen_, kHeading, "File Utilities Menu");
  }

  // The menu redraw that ends every item.
  void Redraw() {
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    DrawHeading();
    screen_.WriteAt(kPromptText.row, kPromptText.col, "Select the Item you wish to change ", config_.colors.menu);
    DrawStatusBox(config_, run_, selection_, screen_);

    screen_.SetColors(config_.colors.main);
    menu_.DrawItems<UtilityCommand>(kUtilityKeys, kItemLines);
    menu_.DrawMarker();
    DrawBoxRow(screen_, layout::kFrameBottomRow, layout::kFrameLeft, layout::kFrameRight, BoxLine::kBottom,
               config_.colors.border, config_.colors.border);
    ShowFileError();
    screen_.SetColors(config_.colors.main);
  }

  // Row 24: what went wrong with the last file, while the error display is on; a bad name
  // wins over a missing file.
  void ShowFileError() {
    screen_.SetColors(config_.colors.menu);
    ClearArea(screen_, layout::kMessageArea);
    if (!visit_.error_display) return;
    std::string_view message;
    if (run_.errors.file_not_found) message = "NO FILE BY THAT NAME";
    if (run_.errors.bad_file_name) message = "BAD FILENAME TRY AGAIN";
    if (!message.empty()) screen_.WriteAt(kFileError.row, kFileError.col, message, BlinkOnMenu(config_.colors));
  }

  std::optional<std::string> Ask(const FileNamePrompt& prompt) {
    std::optional<std::string> name = AskFileName(config_.colors, run_.errors, screen_, prompt, [this] {
      DrawFrame(config_.colors, screen_);
      DrawHeading();
      DrawStatusBox(config_, run_, selection_, screen_);
    });
    if (!name) visit_.error_display = false;
    return name;
  }

  // A load failure: its message where the item shows it, over its cleared area, and a key.
  void ShowLoadFailure(std::string_view message, layout::Position at, ColorPair colors, layout::Area area) {
    PauseForKey(screen_, Pause{.text = message, .at = at, .colors = colors, .clear = area});
  }

  // "File DID NOT load ..." on the prompt row, and a key.
  void ShowDidNotLoad() { ShowLoadFailure(kDidNotLoad, kLoadFailed, config_.colors.menu, kLoadFailedArea); }

  // A name that the files in use refuse: the reason on the prompt row and in the log, and a
  // key; the name in force stays.
  void ShowRefusal(const std::string& text) {
    AppendLog(config_, run_, {"    " + text, SeparatorLine()});
    const std::string shown = Left(text, kPromptWidth);
    Pause pause;
    pause.text = shown;
    pause.at = kLoadFailed;
    pause.colors = config_.colors.menu;
    pause.clear = layout::kPromptArea;
    PauseForKey(screen_, pause);
  }

  // Whether `name` may be taken for `purpose`; when it may not, the refusal is shown with
  // what stays as it was (`kept`).
  bool MayName(const std::string& name, FilePurpose purpose, std::string_view kept) {
    const std::optional<FileUse> use = files_.Conflict(name, purpose);
    if (use) ShowRefusal(name + " is " + std::string(FileUseText(*use)) + " -- " + std::string(kept));
    return !use;
  }

  // Items 5, 6 and 7 work on loaded sets: without them a message and a key.
  bool HasInput() {
    if (run_.element_count != 0) return true;
    screen_.SetColors(config_.colors.menu);
    ClearArea(screen_, layout::kPromptArea);
    screen_.WriteAt(kNoInput.row, kNoInput.col, "NO INPUT FILE ACTIVE ", BlinkOnMenu(config_.colors));
    screen_.SetColors(config_.colors.menu);
    screen_.Write("- First Load Input Data File");
    Pause pause;
    pause.text = kHitReturnToContinue;
    pause.at = kNoInputPause;
    pause.colors = config_.colors.menu;
    PauseForKey(screen_, pause);
    return false;
  }

  // The loader. A repair or a load report clears the screen, so the frame, the heading and
  // the labels are drawn anew afterwards.
  LoadedInput Load() {
    const LoadedInput loaded = LoadElementFile(options_, config_, run_, files_, table_, screen_);
    TakeSetsRead(run_, loaded.sets);
    DrawFrame(config_.colors, screen_);
    DrawHeading();
    DrawStatusLabels(config_, selection_, screen_);
    screen_.SetColors(config_.colors.main);
    return loaded;
  }

  // The loader, and again on the repaired file while it reports failures. A load whose
  // file could not be opened or written is not followed by FIXED.TLE, which may then be an
  // older file.
  void LoadInput() {
    LoadedInput loaded = Load();
    auto failed_again = [this, &loaded] {
      return loaded.repairs_not_loaded > 0 && !run_.errors.file_not_found && !run_.errors.bad_file_name;
    };
    for (int reload = 0; failed_again() && reload < kMaxReloads; ++reload) {
      config_.input_file = kFixedFileName;
      loaded = Load();
    }
  }

  void LoadInputFile() {
    auto name = Ask({"Enter the filename.ext for your data file", visit_.input_mask});
    if (!name || !MayName(*name, FilePurpose::kInputName, "Input Data File not loaded")) return;
    config_.input_file = *name;
    LoadInput();
    if (!run_.errors.file_not_found) return;
    LogNotLoaded(config_, run_, config_.input_file);
    TakeSetsRead(run_, 0);
    ShowDidNotLoad();
  }

  void LoadSelectFile() {
    auto name = Ask({"Enter filename.ext of Select Element file", visit_.select_mask});
    if (!name || !MayName(*name, FilePurpose::kSelectName, "Select File not loaded")) return;
    config_.select_file = *name;
    CountSelectFile(options_, config_, run_);
    if (run_.errors.file_not_found) {
      LogNotLoaded(config_, run_, config_.select_file);
      ShowDidNotLoad();
      run_.errors.file_not_found = false;
      return;
    }
    config_.select_active = true;
  }

  // A log name that stands for a file in use is refused: the reports appended to it would
  // corrupt that file. So is a file that is neither empty nor a log, which the next start
  // would create anew.
  void ChangeLogFile() {
    auto name = Ask({"Enter the filename.ext for your data file", visit_.log_mask});
    if (!name) return;
    if (const std::optional<LogRefusal> refusal = LogNameRefusal(files_, *name)) {
      ShowRefusal(*name + " " + refusal->shown + " -- Log File Name not changed");
      return;
    }
    config_.log_file = *name;
  }

  void ChangeOutputFile() {
    run_.errors.bad_file_name = false;
    auto name = Ask({"Enter the filename.ext for your output file", visit_.output_mask});
    if (name && MayName(*name, FilePurpose::kOutputName, "Output File Name not changed")) config_.output_file = *name;
  }

  void ShowLoadingNotice(std::string_view notice) {
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, kLoadingNoticeArea);
    screen_.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, notice);
  }

  void CreateSelectFile() {
    if (!HasInput()) return;
    run_.errors.bad_file_name = false;
    auto name = Ask({"Enter filename to CREATE new Select file", visit_.select_mask, layout::kWorkRows.last, true});
    // The picks are made only for a file they may be written to.
    if (!name || !MayName(*name, FilePurpose::kSelectFile, "Select File not created")) return;
    config_.select_file = *name;
    run_.select_count = 0;
    ClearArea(screen_, layout::kWorkArea);
    ShowLoadingNotice(layout::kLoadingElements);
    Load();
    ClearArea(screen_, kLoadingNoticeArea);
    // The file may have gone or changed since it was loaded: without sets there is
    // nothing to pick from, and the loader or the notice below has said why.
    if (run_.element_count == 0 || run_.errors.file_not_found) {
      config_.select_file.clear();
      if (run_.errors.file_not_found) {
        LogNotLoaded(config_, run_, config_.input_file);
        TakeSetsRead(run_, 0);
        ShowDidNotLoad();
      }
      screen_.SetColors(config_.colors.main);
      ClearArea(screen_, layout::kWorkArea);
      return;
    }
    const int added = features_.create_select_file
                          ? features_.create_select_file(config_, run_, selection_, files_, table_, screen_)
                          : 0;
    if (added < 1) {
      config_.select_file.clear();
      visit_.error_display = false;
    } else {
      CountSelectFile(options_, config_, run_);
    }
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
  }

  void EditElementFile() {
    if (!HasInput()) return;
    table_.Release();
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    if (features_.edit_element_file) {
      TakeSetsRead(run_, features_.edit_element_file(options_, config_, run_, files_, screen_, features_));
    }
    table_.Create(options_.max_sets);
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    DrawFrame(config_.colors, screen_);
  }

  void CheckDuplicates() {
    if (!HasInput()) return;
    table_.Release();
    screen_.SetColors(config_.colors.menu);
    ClearArea(screen_, kClockArea);
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    if (features_.check_duplicates)
      TakeSetsRead(run_, features_.check_duplicates(options_, config_, run_, files_, screen_));
    table_.Create(options_.max_sets);
    screen_.SetColors(config_.colors.menu);
    ClearArea(screen_, layout::kPromptArea);
    Pause pause;
    pause.colors = BlinkOnMenu(config_.colors);
    pause.clock_colors = config_.colors.menu;
    PauseForKey(screen_, pause);
    screen_.SetColors(config_.colors.menu);
    ClearArea(screen_, kPausePromptArea);
    screen_.SetColors(config_.colors.main);
    visit_.error_display = false;
  }

  void EditConfiguration() {
    const std::string input = config_.input_file;
    const std::string select = config_.select_file;
    if (features_.edit_config) TakeSetsRead(run_, features_.edit_config(options_, config_, run_, files_, screen_));
    DrawFrame(config_.colors, screen_);
    ClearArea(screen_, layout::kWorkArea);
    // The redraw as far as the labels of rows 22 and 23, while the new names load.
    DrawHeading();
    DrawStatusLabels(config_, selection_, screen_);
    screen_.SetColors(config_.colors.main);
    visit_.error_display = false;

    if (config_.input_file != input) {
      ShowLoadingNotice(layout::kLoadingElements);
      Load();
      if (run_.errors.file_not_found) {
        LogNotLoaded(config_, run_, config_.input_file);
        TakeSetsRead(run_, 0);
        run_.errors.file_not_found = false;
        ShowReloadFailed(kDidNotLoad);
      }
    }
    if (config_.select_file != select) {
      ShowLoadingNotice(layout::kLoadingSelectFile);
      CountSelectFile(options_, config_, run_);
      if (run_.errors.file_not_found) {
        LogNotLoaded(config_, run_, config_.select_file);
        config_.select_file.clear();
        run_.errors.file_not_found = false;
        run_.select_count = 0;
        ShowReloadFailed("Select DID NOT load LOAD Check filename");
      }
    }
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
  }

  // A reload after the configuration editor failed: its message on row 12, and a key.
  void ShowReloadFailed(std::string_view message) {
    ShowLoadFailure(message, kReloadFailed, config_.colors.main, kReloadFailedArea);
  }

  void ConvertAmsat() {
    if (features_.convert_amsat) features_.convert_amsat(options_, config_, run_, files_, screen_);
    visit_.error_display = false;
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    DrawFrame(config_.colors, screen_);
  }

  void ViewFile() {
    auto name = Ask({"Enter the filename.ext to view", visit_.view_mask});
    if (!name) return;
    visit_.view_file = *name;
    table_.Release();
    if (features_.view_file) features_.view_file(config_, run_, screen_, features_, visit_.view_file);
    // The table comes back empty, as after the editor and the duplicate check.
    table_.Create(options_.max_sets);
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    DrawFrame(config_.colors, screen_);
  }

  const CommandOptions& options_;
  Config& config_;
  RunState& run_;
  const Selection& selection_;
  FilesInUse& files_;
  ElementTable& table_;
  Screen& screen_;
  const Features& features_;
  Visit visit_;
  // The arrow moves over the whole work area, rows 6 to 16.
  MenuCursor cursor_{layout::kWorkRows.first, layout::kMenuMarkerCol, 1, layout::kWorkRows.first,
                     layout::kWorkRows.last};
  Menu menu_;
};

}  // namespace

void FileUtilitiesMenu(const CommandOptions& options, Config& config, RunState& run, const Selection& selection,
                       FilesInUse& files, ElementTable& table, Screen& screen, const Features& features) {
  FileUtilities(options, config, run, selection, files, table, screen, features).Run();
}

}  // namespace quarvo
