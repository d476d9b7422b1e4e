#include "tools/file_viewer.h"

#include <algorithm>
#include <array>
#include <string>

#include "files/file_system.h"
#include "screen/box.h"
#include "screen/key_names.h"
#include "screen/key_table.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/features.h"
#include "services/log_file.h"
#include "services/product.h"
#include "services/run_state.h"
#include "text/cp437.h"
#include "text/number_format.h"
#include "text/text.h"
#include "tools/viewer_text.h"

namespace quarvo {

namespace {

// The viewer's screen: a header row, 23 rows of the file, a status row, each from column 1.
constexpr int kHeaderRow = 1;
constexpr int kFirstTextRow = 2;
constexpr int kLastTextRow = 24;
constexpr int kPageRows = kLastTextRow - kFirstTextRow + 1;
constexpr int kStatusRow = 25;
constexpr layout::Area kHeaderArea{{kHeaderRow, kHeaderRow}, 1, Screen::kCols};
constexpr layout::Area kTextArea{{kFirstTextRow, kLastTextRow}, 1, Screen::kCols};
constexpr layout::Area kStatusArea{{kStatusRow, kStatusRow}, 1, Screen::kCols};
constexpr int kHelpFirstRow = 3;  // the help's lines, one a row

// Header columns.
constexpr int kTitleCol = 2;
constexpr int kNameCol = 23;
constexpr int kNameWidth = 12;
constexpr int kKeysCol = 38;

// The status row: two labels, each with its number after it, and the marker.
constexpr LabelledText kStatusLabels[] = {
    {kStatusRow, 1, "Top of Screen Line #:", ColorRole::kMenu},
    {kStatusRow, 31, "Bottom of File Line #:", ColorRole::kMenu},
};
constexpr int kTopNumberCol = 22;
constexpr int kCountNumberCol = 53;
constexpr int kMarkerCol = 61;
// The search prompt: " Enter Search String (last: " and "): " around the last text, and
// the columns it leaves at least for the answer.
constexpr int kLastPromptWidth = 31;
constexpr int kMinAnswerWidth = 20;

const std::string kKeysText =
    std::string{cp437::kArrowUp, cp437::kArrowDown} + " Home/End PgUp/PgDn [ESC] F, A, R, H, ?";

constexpr std::array<const char*, 15> kHelpLines{
    "                                File Viewer Help",
    "",
    "                          Down Arrow - down a line",
    "                          Up Arrow -  up a line",
    "                          Page Down - down one screen",
    "                          Page Up - up one screen",
    "                          Home - to the top of the file",
    "                          End - to the end of the file",
    "                          F - starts the find string scanner",
    "                          A - finds next occurance of search string",
    "                          R - searches backwards for string",
    "                          [ESC]ape exits Viewer",
    "                          Any Key Exits Help",
    "",
    "",
};

// The viewer's keys, upper-cased, the cursor keys by name: an extended key whose scan code is
// none of the cursor keys is matched like the typed key of its character.
enum class ViewerCommand {
  kUp,
  kDown,
  kPgUp,
  kPgDn,
  kHome,
  kEnd,
  kFind,
  kAgain,
  kBackwards,
  kHelp,
  kShell,
  kLeave,
  kOther
};
// The header lists the keys beside the Esc that leaves.
const KeyBinding<ViewerCommand> kViewerKeys[] = {
    {key_names::kUp, ViewerCommand::kUp},
    {key_names::kDown, ViewerCommand::kDown},
    {key_names::kPgUp, ViewerCommand::kPgUp},
    {key_names::kPgDn, ViewerCommand::kPgDn},
    {key_names::kHome, ViewerCommand::kHome},
    {key_names::kEnd, ViewerCommand::kEnd},
    {"F", ViewerCommand::kFind},
    {"A", ViewerCommand::kAgain},
    {"R", ViewerCommand::kBackwards},
    {"H", ViewerCommand::kHelp},
    {"?", ViewerCommand::kHelp},
    {"(", ViewerCommand::kShell},
    {key_names::kEsc, ViewerCommand::kLeave, {kHeaderRow, kKeysCol, kKeysText, ColorRole::kMenu}},
};

class Viewer {
 public:
  Viewer(const Config& config, RunState& run, Screen& screen, const Features& features, const std::string& name)
      : config_(config), run_(run), screen_(screen), features_(features), name_(name) {}

  bool Open();
  void Run();

 private:
  int top() const { return bottom_ - kPageRows + 1; }
  int count() const { return text_.count(); }
  bool LastLineShown() const { return count() <= bottom_; }
  ColorPair main() const { return config_.colors.main; }
  ColorPair menu() const { return config_.colors.menu; }

  void DrawHeader();
  void DrawStatusLine();
  void DrawStatusFields();
  void ClearStatusRow();
  // Rows 2 to 24 from line `first` on (blank rows past the end); DrawPage brings the status
  // row up to date afterwards.
  void DrawRows(int first);
  void DrawPage(int first);
  void UpdateStatus();
  void ShowHelp();
  void RunShell();
  void AskSearchText();
  void Search(int direction);

  const Config& config_;
  RunState& run_;
  Screen& screen_;
  const Features& features_;
  std::string name_;
  ViewerText text_;

  int bottom_ = 0;  // the line number of the last text row
  // The not-loaded notice: waiting to be shown, then shown until the next page.
  enum class Notice { kNone, kPending, kShown } notice_ = Notice::kNone;
  bool message_shown_ = false;  // row 25 holds "String Not Found" until the next page
  std::string search_;
  int found_ = 0;  // the last found line, marked on every page
};

bool Viewer::Open() {
  screen_.SetColors(main());
  int error = LoadViewerText(name_, text_);
  if (error == fs::kOk) {
    notice_ = text_.not_loaded ? Notice::kPending : Notice::kNone;
    return true;
  }
  // The file utilities menu that called shows the flags on its redraw; the log keeps why.
  AppendLog(config_, run_, {"    " + name_ + ": " + fs::ErrorMessage(error) + " -- not viewed", SeparatorLine()});
  screen_.WriteLine();
  if (error == fs::kBadFileName || error == fs::kBadFileNameOrNumber) {
    run_.errors.bad_file_name = true;
    screen_.Write("BAD FILENAME try again");
  } else if (error == fs::kFileNotFound || error == fs::kPathNotFound) {
    run_.errors.file_not_found = true;
    screen_.Write("MISSING FILENAME try again");
  } else {
    // No flag tells the menu about a file that exists but cannot be read: say so here.
    screen_.Write(fs::ErrorMessage(error) + ": " + name_ + " NOT READ");
    PauseForKey(screen_, Pause{.colors = BlinkOnMenu(config_.colors),
                               .clock_colors = menu(),
                               .clear = layout::kMessageArea,
                               .clear_colors = menu(),
                               .after = main()});
  }
  return false;
}

void Viewer::DrawHeader() {
  screen_.SetColors(menu());
  ClearArea(screen_, kHeaderArea);
  screen_.WriteAt(kHeaderRow, kTitleCol, kProductTitle);
  screen_.WriteAt(kHeaderRow, kNameCol, Right(name_, kNameWidth));
  DrawKeyLabels<ViewerCommand>(screen_, config_.colors, kViewerKeys);
  screen_.SetColors(main());
}

void Viewer::ClearStatusRow() {
  screen_.SetColors(menu());
  ClearArea(screen_, kStatusArea);
}

void Viewer::DrawStatusLine() {
  ClearStatusRow();
  DrawTexts(screen_, config_.colors, kStatusLabels);
  DrawStatusFields();
}

void Viewer::DrawStatusFields() {
  screen_.WriteAt(kStatusRow, kTopNumberCol, FormatUsing("####", top()), menu());
  screen_.WriteAt(kStatusRow, kCountNumberCol, FormatUsing("####", count()));
  std::string marker = Blanks(16);
  if (top() == 1) {
    marker = "   TOP of FILE  ";
  } else if (LastLineShown() && count() > kPageRows) {
    marker = "  BOTTOM of FILE";
  }
  screen_.WriteAt(kStatusRow, kMarkerCol, marker);
  screen_.SetColors(main());
}

void Viewer::DrawRows(int first) {
  bottom_ = std::max(first, 1) - 1;
  const ColorPair reversed = Reversed(main());
  for (int row = kFirstTextRow; row <= kLastTextRow; ++row) {
    ++bottom_;
    if (bottom_ > count()) {
      screen_.WriteAt(row, kTextArea.col, Blanks(kViewerLineWidth), main());
    } else {
      screen_.WriteAt(row, kTextArea.col, text_.line(bottom_), bottom_ == found_ ? reversed : main());
    }
  }
}

void Viewer::DrawPage(int first) {
  DrawRows(first);
  UpdateStatus();
}

void Viewer::UpdateStatus() {
  if (notice_ == Notice::kPending) {
    ClearStatusRow();
    screen_.WriteAt(kStatusRow, kStatusArea.col,
                    "Entire File NOT LOADED - exceeded " + PlainNumber(kViewerLoadLimit) + " lines");
    screen_.SetColors(main());
    notice_ = Notice::kShown;
    return;
  }
  if (notice_ == Notice::kShown || message_shown_) {
    notice_ = Notice::kNone;
    message_shown_ = false;
    DrawHeader();
    DrawStatusLine();
    return;
  }
  DrawStatusFields();
}

void Viewer::ShowHelp() {
  screen_.SetColors(main());
  ClearArea(screen_, kTextArea);
  int row = kHelpFirstRow;
  for (const char* line : kHelpLines) screen_.WriteAt(row++, kTextArea.col, line);
  PauseForKey(screen_, Pause{.text = "", .wait = KeyWait::kKeyOnly});  // the page says "Any Key Exits Help"
  DrawPage(top());
}

void Viewer::RunShell() {
  screen_.SetColors(kPlainColors);
  screen_.ClearScreen();
  screen_.WriteLine("Type Exit to return to Quarvo");  // the interpreter starts on the next line
  screen_.Refresh();
  if (features_.run_command_interpreter) features_.run_command_interpreter(screen_);
  screen_.SetColors(kPlainColors);
  screen_.ClearScreen();
  DrawHeader();
  DrawStatusLine();
  DrawPage(top());
}

void Viewer::AskSearchText() {
  ClearStatusRow();
  // A long last text is cut in the prompt so that row 25 keeps room for the answer.
  const std::string last = Left(search_, Screen::kCols - kMinAnswerWidth - kLastPromptWidth);
  std::string prompt = search_.empty() ? " Enter Search String: " : " Enter Search String (last: " + last + "): ";
  screen_.MoveCursor(kStatusRow, kStatusArea.col);
  std::string answer = screen_.AskField(prompt, AskStyle::kNoQuestionSameRow, Screen::kCols);
  screen_.SetColors(main());
  if (answer.empty()) answer = search_;
  search_ = ToUpper(Trim(answer));
  Search(1);
}

void Viewer::Search(int direction) {
  if (search_.empty()) {
    DrawHeader();
    DrawStatusLine();
    DrawPage(top());
    return;
  }
  int start = top() == 1 ? (direction > 0 ? 1 : 0) : top() + direction;
  int line = start == 0 ? 0 : FindLine(text_, search_, start, direction);
  if (line > 0) {
    found_ = line;
    DrawPage(line);
    DrawHeader();
    DrawStatusLine();
    return;
  }
  ClearStatusRow();
  screen_.WriteAt(kStatusRow, kStatusArea.col, " String Not Found");
  screen_.SetColors(main());
  message_shown_ = true;
  // The page goes back to the last found line; row 25 keeps the message until the next page.
  DrawRows(found_);
}

void Viewer::Run() {
  DrawHeader();
  DrawStatusLine();
  DrawPage(1);
  RunKeyLoop<ViewerCommand>(screen_, KeyWait::kKeyOnly, kViewerKeys, ViewerCommand::kOther, kPagingReading,
                            [this](ViewerCommand command, const std::string&) {
                              switch (command) {
                                case ViewerCommand::kUp:
                                  if (top() > 1) DrawPage(top() - 1);
                                  break;
                                case ViewerCommand::kDown:
                                  if (bottom_ != count() && top() < count()) DrawPage(top() + 1);
                                  break;
                                case ViewerCommand::kPgUp:
                                  if (top() > 1) DrawPage(std::max(1, top() - kPageRows));
                                  break;
                                case ViewerCommand::kPgDn:
                                  if (!LastLineShown()) DrawPage(bottom_ + 1);
                                  break;
                                case ViewerCommand::kHome:
                                  if (top() > 1) DrawPage(1);
                                  break;
                                case ViewerCommand::kEnd:
                                  if (!LastLineShown()) DrawPage(count() - kPageRows + 1);
                                  break;
                                case ViewerCommand::kFind: AskSearchText(); break;
                                case ViewerCommand::kAgain: Search(1); break;
                                case ViewerCommand::kBackwards: Search(-1); break;
                                case ViewerCommand::kHelp: ShowHelp(); break;
                                case ViewerCommand::kShell: RunShell(); break;
                                case ViewerCommand::kLeave: return LoopNext::kLeave;
                                case ViewerCommand::kOther: break;
                              }
                              return LoopNext::kStay;
                            });
}

}  // namespace

void ViewFile(const Config& config, RunState& run, Screen& screen, const Features& features, const std::string& name) {
  Viewer viewer(config, run, screen, features, name);
  if (viewer.Open()) viewer.Run();
}

}  // namespace quarvo
