#include "tools/sort_element_file.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "core/element_file_reader.h"
#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "core/epoch.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/key_table.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/progress_mark.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/left_out.h"
#include "services/log_file.h"
#include "services/main_frame.h"
#include "services/omm_loss_report.h"
#include "services/run_state.h"
#include "services/write_failure.h"
#include "text/number_format.h"
#include "text/text.h"
#include "tools/gap_sort.h"
#include "tools/short_file_name.h"
#include "tools/sort_key.h"

namespace quarvo {

namespace {

// The sort screen: a title box on rows 1-3, the page on rows 4-18, the status row 20 and
// the key box on rows 21-25.
constexpr int kPageTop = 4;
constexpr int kSetsPerPage = 5;
constexpr int kRowsPerSet = 3;  // the name, line 1 and line 2
constexpr int kSetCol = 1;      // each of the three rows: five blanks and the text
constexpr int kStatusRow = 20;
// Cleared with every new page of sets: the sets (rows 4-18) and the status row.
constexpr layout::Area kPageArea{{kPageTop, kStatusRow}, 1, layout::kScreenCols};
constexpr layout::Area kStatusArea{{kStatusRow, kStatusRow}, 1, 79};
constexpr int kNameLabelCol = 50;   // "Element Set #: " on later pages
constexpr int kFirstLabelCol = 51;  // "Element Set #:" on the first page after reading
constexpr int kMarkerCol = 6, kMarkerWidth = 16;
constexpr int kWorkingCol = 35, kFinishedCol = 37, kFinishedWidth = 8;
constexpr int kPromptCol = 6;
constexpr int kPromptWidth = layout::kInteriorLast - kPromptCol + 1;
constexpr int kWritingCol = 27;
// A message that stops or spoils the reading, in the middle of the page area up to column 79.
constexpr layout::Position kMessage{11, 3};
constexpr int kMessageWidth = layout::kInteriorLast - kMessage.col + 1;
constexpr layout::Position kPause{kStatusRow, 31};

// A file in use as the save prompt names it: "SAME as Input File try again".
std::string_view UseTitle(FileUse use) {
  switch (use) {
    case FileUse::kInput: return "Input File";
    case FileUse::kSelect: return "Select File";
    case FileUse::kConfiguration: return "Configuration File";
    case FileUse::kNames: return "Name File";
    case FileUse::kLog: return "Log File";
    case FileUse::kOutput: return "Output File";
    case FileUse::kBackup: return "Backup File";
    case FileUse::kRepaired: return "Repaired File";
    case FileUse::kUnplaced: return "Failed Lines File";
  }
  return "";
}

// What a key asks of the sort screen. The letters of the sorts (E D I X P A M O C N U) all ask
// for a sort: SortKeyForLetter tells by which key.
enum class Command { kNone, kDown, kUp, kNext, kPrevious, kHome, kEnd, kSort, kRestore, kQuit, kSave };

// Right and PgDn page forward, Left and PgUp back; the keys as kPagingReading reads them. The
// key box lists the letter of each sort and of the other keys.
constexpr KeyBinding<Command> kSortKeys[] = {
    {key_names::kDown, Command::kDown},
    {key_names::kUp, Command::kUp},
    {key_names::kPgDn, Command::kNext},
    {key_names::kRight, Command::kNext},
    {key_names::kPgUp, Command::kPrevious},
    {key_names::kLeft, Command::kPrevious},
    {key_names::kHome, Command::kHome},
    {key_names::kEnd, Command::kEnd},
    {"E", Command::kSort, {22, 3, "(E)pochDay", ColorRole::kMenu}},
    {"X", Command::kSort, {22, 15, "e(X)centricity", ColorRole::kMenu}},
    {"M", Command::kSort, {22, 31, "(M)ean Motion", ColorRole::kMenu}},
    {"N", Command::kSort, {22, 47, "Satellite (N)ame", ColorRole::kMenu}},
    {"D", Command::kSort, {23, 3, "(D)rag", ColorRole::kMenu}},
    {"P", Command::kSort, {23, 15, "Arg of (P)eri", ColorRole::kMenu}},
    {"O", Command::kSort, {23, 31, "Epoch (O)rbit", ColorRole::kMenu}},
    {"U", Command::kSort, {23, 47, "NORAD Set n(U)mber", ColorRole::kMenu}},
    {"Q", Command::kQuit, {23, 67, "(Q)uit", ColorRole::kMenu}},
    {"I", Command::kSort, {24, 3, "(I)nc", ColorRole::kMenu}},
    {"A", Command::kSort, {24, 15, "Mean (A)nomaly", ColorRole::kMenu}},
    {"C", Command::kSort, {24, 31, "(C)at Number", ColorRole::kMenu}},
    {"R", Command::kRestore, {24, 47, "(R)estore Original", ColorRole::kMenu}},
    {"S", Command::kSave, {24, 67, "(S)ave File", ColorRole::kMenu}},
    {key_names::kEsc, Command::kQuit},
};

// The page the sets are shown on: its first set, of `count` in the table.
struct Page {
  int first;
  int count;
  // One past the last set on the page.
  constexpr int next() const { return std::min(first + kSetsPerPage, count + 1); }
  constexpr bool last_shown() const { return next() > count; }
  // The first set of the page that ends with the last set.
  constexpr int last_page_start() const { return std::max(1, count - kSetsPerPage + 1); }
  // Whether this is not the first page (a table of five sets or fewer has no other).
  constexpr bool not_first() const { return next() > kSetsPerPage + 1; }
};

// Where each page move goes: the first set of the new page, or none where the move does not
// move from this page. Home draws the first page again unless it is a full first page.
struct PageMove {
  Command command;
  std::optional<int> (*to)(Page page);
};
constexpr PageMove kPageMoves[] = {
    {Command::kDown, [](Page p) { return p.last_shown() ? std::nullopt : std::optional(p.first + 1); }},
    {Command::kUp, [](Page p) { return p.not_first() ? std::optional(p.first - 1) : std::nullopt; }},
    {Command::kNext,
     [](Page p) { return p.last_shown() ? std::nullopt : std::optional(std::min(p.next(), p.last_page_start())); }},
    {Command::kPrevious,
     [](Page p) { return p.not_first() ? std::optional(std::max(1, p.first - kSetsPerPage)) : std::nullopt; }},
    {Command::kHome, [](Page p) { return p.next() != kSetsPerPage + 1 ? std::optional(1) : std::nullopt; }},
    {Command::kEnd, [](Page p) { return p.last_shown() ? std::nullopt : std::optional(p.last_page_start()); }},
};

class SortScreen {
 public:
  SortScreen(Config& config, RunState& run, FilesInUse& files, Screen& screen, const std::string& starting_input,
             std::string& sorted_name, int capacity)
      : config_(config),
        run_(run),
        files_(files),
        screen_(screen),
        starting_input_(starting_input),
        sorted_name_(sorted_name),
        table_(capacity) {}

  SetsRead Run() {
    for (;;) {
      if (!ReadFile()) break;
      if (KeyLoop() != Command::kRestore) break;
      config_.input_file = starting_input_;
    }
    Leave();
    return sets_read_;
  }

 private:
  int count() const { return table_.count(); }
  Page page() const { return {first_, count()}; }

  void Clear(const layout::Area& area) {
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, area);
  }

  void DrawScreen() {
    DrawBox(screen_, kShortTitleFrame, config_.colors.border, config_.colors.menu);
    DrawTexts(screen_, config_.colors, kTitleTexts);
    DrawBox(screen_, kKeyFrame, config_.colors.border, config_.colors.menu);
    DrawKeyLabels<Command>(screen_, config_.colors, kSortKeys);
    screen_.SetColors(config_.colors.main);
  }

  // A message in the page area and a key, for what stops or spoils the reading.
  void ShowAndWait(const std::string& text) {
    Clear(kPageArea);
    screen_.WriteAt(kMessage.row, kMessage.col, FitWidth(text, kMessageWidth), config_.colors.main);
    PauseForKey(screen_, Pause{.at = kPause,
                               .colors = BlinkOnMain(config_.colors),
                               .clock_colors = config_.colors.menu,
                               .after = config_.colors.main});
    Clear(kPageArea);
  }

  // `text` for the log; the file and the plain reason for the job's failure.
  void Report(const std::string& text, std::string_view file, std::string_view reason) {
    AppendLog(config_, run_, {"    " + text});
    FailJob(run_, file, reason);
  }

  // Step 1: the file into the table. False when there is nothing to sort.
  bool ReadFile() {
    Clear(kPageArea);
    screen_.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, layout::kLoadingElements);
    const SetReadResult read = ReadElementSets(config_.input_file, table_);
    LeaveOutUnreadSets(config_, run_, files_, config_.input_file, read);
    sets_read_ = read.sets;
    for (int i = 1; i <= count(); ++i) {
      // A blank hundreds or tens digit of the epoch day reads as 0, and is saved so.
      ZeroEpochDayBlanks(table_.at(i).line1);
    }
    if (read.error == 0) AppendLog(config_, run_, {"    " + config_.input_file + " Read into Array for Sorting"});
    screen_.ResetScrollArea();
    Clear(kPageArea);
    DrawScreen();
    last_key_.reset();
    const std::string problem = ReadProblemText(config_.input_file, read);
    if (!problem.empty()) {
      Report(problem, config_.input_file, ReadProblemReason(read));
      ShowAndWait(problem);
    }
    if (read.error != 0 || read.sets == 0) return false;
    first_ = 1;
    ShowPage(true);
    return true;
  }

  void ShowPage(bool first_after_reading) {
    for (int k = 0; k < kSetsPerPage; ++k) {
      const int i = first_ + k;
      if (i > count()) break;
      const ElementSet& set = table_.at(i);
      const int row = kPageTop + kRowsPerSet * k;
      screen_.WriteAt(row, kSetCol, Blanks(5) + set.name, config_.colors.main);
      if (first_after_reading) {
        screen_.WriteAt(row, kFirstLabelCol, "Element Set #:");
      } else {
        screen_.WriteAt(row, kNameLabelCol, "Element Set #: ");
      }
      screen_.Write(CountField("####", i, table_.capacity(), 0));
      screen_.WriteAt(row + 1, kSetCol, Blanks(5) + set.line1);
      screen_.WriteAt(row + 2, kSetCol, Blanks(5) + set.line2);
    }
    ShowMarkers();
  }

  void ShowMarkers() {
    if (page().last_shown()) {
      screen_.WriteAt(kStatusRow, kMarkerCol, " BOTTOM of FILE ", Reversed(config_.colors.main));
    } else if (first_ == 1) {
      screen_.WriteAt(kStatusRow, kMarkerCol, Blanks(kMarkerWidth), config_.colors.main);
      screen_.WriteAt(kStatusRow, kMarkerCol, " TOP of FILE ", Reversed(config_.colors.main));
    } else {
      screen_.WriteAt(kStatusRow, kMarkerCol, Blanks(kMarkerWidth), config_.colors.main);
    }
    screen_.SetColors(config_.colors.main);
  }

  void MovePage(int first) {
    first_ = first;
    screen_.WriteAt(kStatusRow, kFinishedCol, Blanks(kFinishedWidth), config_.colors.main);
    ShowPage(false);
  }

  // Step 2: keys until R, Q, Esc or a save; returns the command that ended it.
  Command KeyLoop() {
    Command ended = Command::kNone;
    screen_.SetColors(config_.colors.menu);  // the clock ticks in MenuColors
    RunKeyLoop<Command>(screen_, KeyWait::kWithClock, kSortKeys, Command::kNone, kPagingReading,
                        [&](Command command, const std::string& key) {
                          screen_.SetColors(config_.colors.main);
                          if (Act(command, key) == LoopNext::kStay) {
                            screen_.SetColors(config_.colors.menu);
                            return LoopNext::kStay;
                          }
                          ended = command;
                          return LoopNext::kLeave;
                        });
    return ended;
  }

  LoopNext Act(Command command, const std::string& key) {
    if (status_message_) {
      status_message_ = false;
      Clear(kStatusArea);
      ShowMarkers();
    }
    for (const PageMove& move : kPageMoves) {
      if (move.command != command) continue;
      if (const std::optional<int> first = move.to(page())) MovePage(*first);
      return LoopNext::kStay;
    }
    switch (command) {
      case Command::kRestore:
      case Command::kQuit: return LoopNext::kLeave;
      case Command::kSave: return !last_key_ || Save() ? LoopNext::kLeave : LoopNext::kStay;
      case Command::kSort:
        if (const std::optional<SortKey> sort_key = SortKeyForLetter(key[0])) Sort(*sort_key);
        break;
      default: break;
    }
    return LoopNext::kStay;
  }

  // Step 3.
  void Sort(SortKey key) {
    screen_.WriteAt(layout::kClock.row, layout::kClock.col, Blanks(layout::kClockWidth), config_.colors.menu);
    screen_.WriteAt(kStatusRow, kWorkingCol, "  Working   ", BlinkOnMain(config_.colors));
    GapSortSets(table_, key);
    Clear(kPageArea);
    first_ = 1;
    ShowPage(false);
    screen_.WriteAt(kStatusRow, kFinishedCol, "Finished", config_.colors.main);
    last_key_ = key;
  }

  // The answer to the name prompt, typed after `prompt` on the cleared status row; none
  // when Esc gives up the save. An answer of several comma-separated fields is no name, and
  // is refused like a bad one.
  std::optional<std::string> Ask(std::string_view prompt) {
    Clear(kStatusArea);
    screen_.WriteAt(kStatusRow, kPromptCol, prompt, config_.colors.main);
    const FieldAnswer answer = FieldEditor(screen_, FieldAtCursor(screen_), EscKey::kCancels).Edit();
    if (answer.cancelled) return std::nullopt;
    const FirstField field = FirstFieldOf(answer.text);
    return field.single ? field.text : answer.text;
  }

  // The prompt that asks again for a name the sorted sets may not be saved under, none when
  // they may: no 8.3 name, or a file in use, which is never written over (the file being
  // sorted, the one R brings back, the log, the select file ...).
  std::optional<std::string> AskAgainPrompt(const std::string& name) {
    if (!IsShortFileName(name) || fs::IsBadFileName(name) || name.find(',') != std::string::npos) {
      return "BAD Filename try again (SORTED.TLE):";
    }
    const std::optional<FileUse> use =
        files_.Conflict(name, FilePurpose::kNewFile, {{FileUse::kInput, starting_input_}});
    if (use) return "SAME as " + std::string(UseTitle(*use)) + " try again (SORTED.TLE):";
    return std::nullopt;
  }

  // Step 4; true when the file was written.
  bool Save() {
    std::optional<std::string> answer = Ask("Enter Filename for Sorted Elements (SORTED.TLE):");
    std::string name;
    for (;;) {
      Clear(kStatusArea);
      if (!answer) {
        ShowMarkers();
        return false;
      }
      name = answer->empty() ? std::string(kSortedFile) : ToUpper(*answer);
      const std::optional<std::string> again = AskAgainPrompt(name);
      if (!again) break;
      answer = Ask(*again);
    }

    // The mark moves on a step a set; it is drawn every few sets and at the last one.
    ProgressMark mark;
    for (int i = 1; i <= count(); ++i) {
      const char step = mark.Next();
      if (!DrawnDuringRun(i) && i != count()) continue;
      // A long path is cut at the row's end rather than run onto the frame below.
      screen_.WriteAt(kStatusRow, kWritingCol,
                      Left("   Writing " + name + " " + step, layout::kInteriorLast - kWritingCol + 1));
    }
    const bool replacing = fs::Exists(name);
    if (int error = WriteElementFile(name, table_.sets(), config_.output_format); error != 0) {
      const std::string text = WriteFailureText(name, error, replacing);
      Report(text, name, WriteFailureReason(error, replacing));
      Clear(kStatusArea);
      screen_.WriteAt(kStatusRow, kPromptCol, Left(text, kPromptWidth), BlinkOnMain(config_.colors));
      screen_.SetColors(config_.colors.main);
      status_message_ = true;
      return false;
    }
    AppendLog(config_, run_,
              {HyphenLine(), Blanks(9) + name + " output file sorted by " + std::string(SortKeyName(*last_key_))});
    LogOmmLosses(config_, run_, table_.sets(), config_.output_format);
    sorted_name_ = name;
    config_.input_file = name;
    return true;
  }

  // Step 5.
  void Leave() {
    AppendLog(config_, run_, {SeparatorLine()});
    table_.Release();
    Clear(kPageArea);
    screen_.ResetScrollArea();
  }

  Config& config_;
  RunState& run_;
  FilesInUse& files_;
  Screen& screen_;
  const std::string starting_input_;  // a copy: the caller may pass the input name itself
  std::string& sorted_name_;
  ElementTable table_;
  SetsRead sets_read_;  // the sets the last reading found
  std::optional<SortKey> last_key_;
  int first_ = 1;
  bool status_message_ = false;  // a failed save stands on the status row until the next key
};

}  // namespace

SetsRead SortElementFile(Config& config, RunState& run, FilesInUse& files, Screen& screen,
                         const std::string& starting_input, std::string& sorted_name, int capacity) {
  return SortScreen(config, run, files, screen, starting_input, sorted_name, capacity).Run();
}

}  // namespace quarvo
