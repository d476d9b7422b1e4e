/*
 * Runs the file viewer on scripted keys and checks the screens recorded while it waited for them.
 * A typical test writes VIEW.TXT, queues its keys and then calls the viewer, which returns on the
 * closing Esc; the checks come afterwards. Snapshots count from 0 and are taken before a key acts,
 * so the effect of key n shows in snapshot n + 1. Typed text counts as well, one key per character
 * and one for Enter, and the snapshot numbers in the search tests follow from that. The last test
 * reaches the viewer through the whole program.
 */
#include "tools/file_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feature_table.h"
#include "program/startup.h"
#include "screen/keys.h"
#include "services/features.h"
#include "support/harness.h"
#include "support/shell_harness.h"
#include "text/number_format.h"
#include "tools/viewer_text.h"

namespace quarvo {
namespace {

using testing::ColorsAt;
using testing::Crlf;
using testing::DistinctColors;
using testing::ShellHarness;
using testing::TempDir;
using testing::WriteFile;

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i));
  return lines;
}

std::string Trimmed(const std::string& text) { return TrimRight(text); }

// The marking of the last found line: MainColors the other way round (a background has
// only the eight dark colours).
ColorPair Reversed(const AppState& state) {
  // `& 7` keeps the low three bits: a bright foreground 14 would give background 6, while a dark 3
  // stays 3.
  return ColorPair{state.config.colors.main.bg, state.config.colors.main.fg & 7};
}

// The status row as drawn: the top line, the line count and the end marker.
std::string StatusRow(int top, int count, const std::string& marker) {
  // The end is trimmed because callers compare with a trimmed screen row; with an empty marker the
  // four blanks before it vanish too. The markers carry leading blanks of their own, three before
  // TOP and two before BOTTOM.
  return Trimmed("Top of Screen Line #:" + FormatUsing("####", top) + Blanks(5) +
                 "Bottom of File Line #:" + FormatUsing("####", count) + Blanks(4) + marker);
}

struct ViewerRun {
  TempDir dir;
  ShellHarness h;
  Features features;
  std::vector<std::string> calls;

  ViewerRun() {
    DistinctColors(h.state);
    // The lambda keeps `this`, so a ViewerRun has to stay where it was built; a copy would still
    // log to the first object's `calls`.
    features.run_command_interpreter = [this](Screen&) { calls.push_back("shell"); };
  }
  // Views VIEW.TXT with the keys given; Esc ends the run.
  void View(std::initializer_list<std::string> keys) {
    // These keys join the end of the queue. A search test can therefore queue its prompt answers
    // first and leave the remaining keys and the Esc to this call.
    h.Keys(keys);
    h.Keys({keys::kEsc});
    ViewFile(h.state.config, h.state.run, h.screen, features, "VIEW.TXT");
  }
  // The top line shown when the program read key `n`.
  std::string TopText(std::size_t n) const { return Trimmed(h.SeenRow(n, 2)); }
};

TEST(ViewFile, ATenLineFileFitsOnePageAndScrollsOnlyDown) {
  ViewerRun run;
  std::vector<std::string> lines = Numbered(10);
  lines[4] = std::string(100, 'x') + "TAIL";
  WriteFile("VIEW.TXT", Crlf(lines));
  // Up, PgUp, Home, PgDn and End do nothing; nine Downs bring line 10 to the top; a tenth does nothing.
  run.View({keys::kUp, keys::kPgUp, keys::kHome, keys::kPgDn, keys::kEnd, keys::kDown, keys::kDown, keys::kDown,
            keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown});
  const Screen& first = run.h.Seen(0);
  EXPECT_EQ(Trimmed(first.Row(1)),
            " Quarvo 1.8" + Blanks(11) + "VIEW.TXT" + Blanks(7) + "↑↓ Home/End PgUp/PgDn [ESC] F, A, R, H, ?");
  EXPECT_EQ(ColorsAt(first, 1, 60), run.h.state.config.colors.menu);
  for (int row = 2; row <= 11; ++row) {
    EXPECT_EQ(Trimmed(first.Row(row)), row == 6 ? std::string(80, 'x') : "Line " + std::to_string(row - 1)) << row;
  }
  for (int row = 12; row <= 24; ++row) EXPECT_EQ(Trimmed(first.Row(row)), "") << row;
  EXPECT_EQ(ColorsAt(first, 2, 1), run.h.state.config.colors.main);
  EXPECT_EQ(Trimmed(first.Row(25)), StatusRow(1, 10, "   TOP of FILE"));
  EXPECT_EQ(ColorsAt(first, 25, 5), run.h.state.config.colors.menu);
  for (std::size_t n = 1; n <= 5; ++n) EXPECT_EQ(run.TopText(n), "Line 1") << "key " << n;
  for (std::size_t n = 6; n <= 14; ++n) {
    EXPECT_EQ(run.TopText(n), n == 9 ? std::string(80, 'x') : "Line " + std::to_string(n - 4)) << "key " << n;
  }
  EXPECT_EQ(run.TopText(15), "Line 10");
  EXPECT_EQ(Trimmed(run.h.SeenRow(15, 3)), "");
  // Scrolling down to the last line leaves the marker empty, whereas paging to the end shows
  // "BOTTOM of FILE".
  EXPECT_EQ(Trimmed(run.h.Seen(15).Row(25)), StatusRow(10, 10, ""));
}

TEST(ViewFile, PagesToBothEnds) {
  ViewerRun run;
  WriteFile("VIEW.TXT", Crlf(Numbered(50)));
  // A page is the 23 rows from 2 to 24. The top line goes 1, 24, 47, then 48 with Down and 25 with
  // PgUp. End gives 50 - 22 = 28, Home 1, PgDn 24 and Up 23.
  run.View({keys::kPgDn, keys::kPgDn, keys::kDown, keys::kPgUp, keys::kEnd, keys::kHome, keys::kPgDn, keys::kUp});
  EXPECT_EQ(run.TopText(1), "Line 24");
  EXPECT_EQ(run.TopText(2), "Line 47");  // the last lines and blank rows below them
  EXPECT_EQ(Trimmed(run.h.SeenRow(2, 5)), "Line 50");
  EXPECT_EQ(Trimmed(run.h.SeenRow(2, 6)), "");
  EXPECT_EQ(Trimmed(run.h.Seen(2).Row(25)), StatusRow(47, 50, "  BOTTOM of FILE"));
  EXPECT_EQ(run.TopText(3), "Line 48");
  EXPECT_EQ(run.TopText(4), "Line 25");
  EXPECT_EQ(run.TopText(5), "Line 28");  // End: the last 23 lines
  EXPECT_EQ(Trimmed(run.h.SeenRow(5, 24)), "Line 50");
  EXPECT_EQ(run.TopText(6), "Line 1");
  EXPECT_EQ(run.TopText(7), "Line 24");
  EXPECT_EQ(run.TopText(8), "Line 23");
  EXPECT_EQ(Trimmed(run.h.Seen(8).Row(25)), StatusRow(23, 50, ""));
}

TEST(ViewFile, TheNotLoadedNoticeShowsOnceOnlyBeyondTheLimit) {
  // The two sizes lie on either side of the limit: 2500 lines load whole, and with 2501 the last
  // one is dropped. After the first key both runs must look the same, with a count of 2500.
  for (int lines : {kViewerLoadLimit, kViewerLoadLimit + 1}) {
    ViewerRun run;
    WriteFile("VIEW.TXT", Crlf(Numbered(lines)));
    run.View({keys::kDown, keys::kDown, keys::kEnd});
    if (lines > kViewerLoadLimit) {
      EXPECT_EQ(Trimmed(run.h.Seen(0).Row(25)), "Entire File NOT LOADED - exceeded  2500  lines");
    } else {
      EXPECT_EQ(Trimmed(run.h.Seen(0).Row(25)), StatusRow(1, 2500, "   TOP of FILE"));
    }
    EXPECT_EQ(Trimmed(run.h.Seen(1).Row(25)), StatusRow(2, 2500, "")) << lines;
    EXPECT_EQ(Trimmed(run.h.Seen(2).Row(25)), StatusRow(3, 2500, "")) << lines;
    EXPECT_EQ(Trimmed(run.h.SeenRow(3, 24)), "Line 2500") << lines;
    EXPECT_EQ(Trimmed(run.h.Seen(3).Row(1)).substr(0, 11), " Quarvo 1.8");
  }
}

TEST(ViewFile, SearchesAreCaseBlindInBothDirections) {
  ViewerRun run;
  std::vector<std::string> lines = Numbered(60);
  lines[0] = "Alpha at the start";
  lines[29] = "ALPHA in the middle";
  lines[44] = "and alpha near the end";
  WriteFile("VIEW.TXT", Crlf(lines));
  run.h.Keys({"f"});
  // No line of the file has these blanks around the word, so the matches below show that they are
  // dropped before the search, although the prompt echoes them.
  run.h.TypeLine("  alpha ");
  // "f" is key 0, the eight typed characters are keys 1 to 8 and Enter is key 9. The keys here
  // start at 10, and the closing Esc is key 16.
  run.View({"a", keys::kDown, "A", "a", "R", "a"});
  // The prompt on row 25 while the answer is typed.
  EXPECT_EQ(Trimmed(run.h.Seen(1).Row(25)), " Enter Search String:");
  EXPECT_EQ(Trimmed(run.h.Seen(9).Row(25)), " Enter Search String:   alpha");
  const ColorPair reversed = Reversed(run.h.state);
  // From the first page the search starts at line 1 itself; the status row is drawn again.
  EXPECT_EQ(run.TopText(10), "Alpha at the start");
  EXPECT_EQ(ColorsAt(run.h.Seen(10), 2, 1), reversed);
  EXPECT_EQ(Trimmed(run.h.Seen(10).Row(25)), StatusRow(1, 60, "   TOP of FILE"));
  EXPECT_EQ(run.TopText(11), "Alpha at the start");  // so A finds line 1 again
  EXPECT_EQ(run.TopText(12), "Line 2");
  EXPECT_EQ(run.TopText(13), "ALPHA in the middle");
  EXPECT_EQ(ColorsAt(run.h.Seen(13), 2, 1), reversed);
  EXPECT_EQ(ColorsAt(run.h.Seen(13), 3, 1), run.h.state.config.colors.main);
  EXPECT_EQ(run.TopText(14), "and alpha near the end");
  EXPECT_EQ(run.TopText(15), "ALPHA in the middle");  // R: backwards
  EXPECT_EQ(run.TopText(16), "and alpha near the end");
  // A new visit starts with no search text.
  run.h.Keys({"F", keys::kEnter, keys::kEsc});
  ViewFile(run.h.state.config, run.h.state.run, run.h.screen, run.features, "VIEW.TXT");
  // The first visit used snapshots 0 to 16, so the new "F" is read at 17 and its prompt is seen at
  // 18. It shows no "(last: ...)" part.
  EXPECT_EQ(Trimmed(run.h.Seen(18).Row(25)), " Enter Search String:");
}

TEST(ViewFile, FindRemembersTheLastTextAndAFailedSearchGoesBackToTheLastFoundLine) {
  ViewerRun run;
  std::vector<std::string> lines = Numbered(60);
  lines[29] = "The Needle";
  WriteFile("VIEW.TXT", Crlf(lines));
  run.h.Keys({"F"});
  run.h.TypeLine("");  // no text yet: only a redraw
  run.h.Keys({"F"});
  run.h.TypeLine("needle");
  run.h.Keys({"F"});
  run.h.TypeLine("");  // the last text again, from the line after the top: not found
  run.h.Keys({keys::kPgUp, "F"});
  run.h.TypeLine("haystack");
  // The keys count as follows: F 0, Enter 1, F 2, "needle" 3 to 8, Enter 9, F 10, Enter 11, PgUp
  // 12, F 13, "haystack" 14 to 21, Enter 22, Down 23 and Esc 24.
  run.View({keys::kDown});
  const ColorPair reversed = Reversed(run.h.state);
  EXPECT_EQ(Trimmed(run.h.Seen(1).Row(25)), " Enter Search String:");
  EXPECT_EQ(Trimmed(run.h.Seen(2).Row(25)), StatusRow(1, 60, "   TOP of FILE"));  // only a redraw
  EXPECT_EQ(Trimmed(run.h.Seen(3).Row(25)), " Enter Search String:");
  EXPECT_EQ(run.TopText(10), "The Needle");
  EXPECT_EQ(Trimmed(run.h.Seen(10).Row(25)), StatusRow(30, 60, ""));
  EXPECT_EQ(Trimmed(run.h.Seen(11).Row(25)), " Enter Search String (last: NEEDLE):");
  // The empty answer repeats "NEEDLE" from the line after the top: nothing more is found.
  EXPECT_EQ(run.TopText(12), "The Needle");
  EXPECT_EQ(Trimmed(run.h.Seen(12).Row(25)), " String Not Found");
  EXPECT_EQ(run.TopText(13), "Line 7");  // PgUp: the next page draws the status row again
  EXPECT_EQ(Trimmed(run.h.Seen(13).Row(25)), StatusRow(7, 60, ""));
  // "haystack" is nowhere: back to the last found line, still marked.
  EXPECT_EQ(run.TopText(23), "The Needle");
  EXPECT_EQ(ColorsAt(run.h.Seen(23), 2, 1), reversed);
  EXPECT_EQ(Trimmed(run.h.Seen(23).Row(25)), " String Not Found");
  EXPECT_EQ(run.TopText(24), "Line 31");
  EXPECT_EQ(Trimmed(run.h.SeenRow(24, 24)), "Line 53");
  EXPECT_EQ(Trimmed(run.h.Seen(24).Row(25)), StatusRow(31, 60, ""));
  // An empty queue confirms the key count that the snapshot numbers rest on.
  EXPECT_EQ(run.h.terminal.remaining(), 0u);
}

TEST(ViewFile, ALongLastSearchTextLeavesRoomToTypeOnRow25) {
  ViewerRun run;
  WriteFile("VIEW.TXT", Crlf(Numbered(30)));
  const std::string long_text(50, 'Q');
  run.h.Keys({"F"});
  run.h.TypeLine(long_text);
  run.h.Keys({"F"});
  run.h.TypeLine("line 2");
  run.View({});
  // F is key 0, the text keys 1 to 50, Enter 51 and the second F 52, which makes this 53.
  const std::size_t asked = 1 + long_text.size() + 2;  // the first key typed at the second prompt
  // The last text is cut to 29 characters for display. The prompt then fills 59 columns, and after
  // one blank the answer starts at column 61 with 20 columns left.
  EXPECT_EQ(Trimmed(run.h.Seen(asked).Row(25)), " Enter Search String (last: " + std::string(29, 'Q') + "):");
  EXPECT_EQ(Trimmed(run.h.Seen(asked + 6).Row(25)),
            " Enter Search String (last: " + std::string(29, 'Q') + "): line 2");
  EXPECT_EQ(run.TopText(asked + 7), "Line 2");
}

TEST(ViewFile, HelpPageAndCommandInterpreterComeBackToTheSamePage) {
  ViewerRun run;
  WriteFile("VIEW.TXT", Crlf(Numbered(40)));
  run.View({keys::kPgDn, "h", keys::kEsc, "(", "?", "x"});
  const Screen& help = run.h.Seen(2);
  EXPECT_EQ(Trimmed(help.Row(2)), "");
  EXPECT_EQ(Trimmed(help.Row(3)), "                                File Viewer Help");
  EXPECT_EQ(Trimmed(help.Row(5)), "                          Down Arrow - down a line");
  EXPECT_EQ(Trimmed(help.Row(6)), "                          Up Arrow -  up a line");
  EXPECT_EQ(Trimmed(help.Row(12)), "                          A - finds next occurance of search string");
  EXPECT_EQ(Trimmed(help.Row(14)), "                          [ESC]ape exits Viewer");
  EXPECT_EQ(Trimmed(help.Row(15)), "                          Any Key Exits Help");
  EXPECT_EQ(Trimmed(help.Row(16)), "");
  EXPECT_EQ(ColorsAt(help, 3, 40), run.h.state.config.colors.main);
  EXPECT_EQ(Trimmed(help.Row(25)), StatusRow(24, 40, "  BOTTOM of FILE"));
  // Esc closes the help page only; "(" runs the command interpreter and redraws.
  EXPECT_EQ(run.TopText(3), "Line 24");
  EXPECT_EQ(run.calls, std::vector<std::string>{"shell"});
  EXPECT_EQ(run.TopText(4), "Line 24");
  EXPECT_EQ(Trimmed(run.h.Seen(4).Row(25)), StatusRow(24, 40, "  BOTTOM of FILE"));
  EXPECT_EQ(Trimmed(run.h.Seen(4).Row(1)).substr(0, 11), " Quarvo 1.8");
  EXPECT_EQ(run.TopText(6), "Line 24");
}

TEST(ViewFile, AnEmptyFileShowsAnEmptyPage) {
  ViewerRun run;
  WriteFile("VIEW.TXT", "");
  run.View({keys::kDown, keys::kPgDn, keys::kEnd, "A"});
  for (std::size_t n = 0; n <= 4; ++n) {
    for (int row = 2; row <= 24; ++row) EXPECT_EQ(Trimmed(run.h.SeenRow(n, row)), "");
    EXPECT_EQ(Trimmed(run.h.Seen(n).Row(25)), StatusRow(1, 0, "   TOP of FILE"));
  }
}

TEST(ViewFile, AFileThatCannotBeOpenedIsReportedWithoutWaiting) {
  struct Case {
    std::string name;
    std::string message;
    bool not_found;
  };
  for (const Case& c : {Case{"NOSUCH.TXT", "MISSING FILENAME try again", true},
                        Case{"BAD*NAME.TXT", "BAD FILENAME try again", false}}) {
    ViewerRun run;
    // The report goes to the row below the cursor, starting at its first column, so putting the
    // cursor on row 19 fixes row 20 for the check.
    run.h.screen.MoveCursor(19, 3);
    ViewFile(run.h.state.config, run.h.state.run, run.h.screen, run.features, c.name);
    EXPECT_EQ(run.h.terminal.polls(), 0);
    EXPECT_EQ(run.h.TrimmedRow(20), c.message);
    // Exactly one of the two flags may be set: a missing file and a name that is not allowed are
    // kept apart for the caller.
    EXPECT_EQ(run.h.state.run.errors.file_not_found != 0, c.not_found);
    EXPECT_EQ(run.h.state.run.errors.bad_file_name != 0, !c.not_found);
  }
}

TEST(ViewFile, IsTheFileUtilitiesItemV) {
  TempDir dir;
  ShellHarness h;
  WriteFile("VIEW.TXT", Crlf(Numbered(3)));
  h.Keys({"5", "v"});
  h.TypeLine("view.txt");
  // Esc leaves the viewer, the first "0" the file utilities and the second the program. Counted
  // from the end, the snapshots are therefore 3 for the viewer and 2 for the menu it returns to.
  h.Keys({keys::kEsc, "0", "0"});
  std::string message;
  EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), "/X", message), 0);
  const Screen& viewing = h.Seen(h.terminal.seen.size() - 3);
  EXPECT_EQ(TrimRight(viewing.Row(2)), "Line 1");
  EXPECT_EQ(TrimRight(viewing.Row(25)), StatusRow(1, 3, "   TOP of FILE"));
  EXPECT_EQ(h.SeenText(h.terminal.seen.size() - 2, 4, 31, 19), "File Utilities Menu");  // back in the menu
}

}  // namespace
}  // namespace quarvo
