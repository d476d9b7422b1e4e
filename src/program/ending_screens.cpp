/*
 * Paints the full-screen texts that finish a run, then leaves by throwing ProgramExit with the
 * exit status and the text that goes with it. The two error screens share a banner, which itself
 * starts with the usage head, so every screen begins by clearing what stood there before. Whatever
 * the user should see has to be written before the throw, since these functions do not return to
 * their caller.
 */
#include "program/ending_screens.h"

#include <array>
#include <string>

#include "core/element_set.h"
#include "screen/layout.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "services/product.h"
#include "services/usage_text.h"
#include "text/text.h"

namespace quarvo {

namespace {

// While the first usage page waits for its key, the cursor stands on the empty row 2.
constexpr layout::Position kUsageWait{2, 35};

void WriteLines(Screen& screen, std::initializer_list<const char*> lines) {
  for (const char* line : lines) screen.WriteLine(line);
}

// Serves the constant arrays of usage lines. A braced list cannot deduce N, so such calls go to
// the overload above.
template <std::size_t N>
void WriteLines(Screen& screen, const std::array<const char*, N>& lines) {
  for (const char* line : lines) screen.WriteLine(line);
}

// Lines 1 to 5 shared by the usage and error screens.
void WriteUsageHead(Screen& screen) {
  screen.SetColors(kPlainColors);
  screen.ClearScreen();
  screen.WriteLine(FitWidth(kProductTitle, 30) + kProductNotice);
  WriteLines(screen, {"", "Usage:"});
  WriteLines(screen, kUsageLines);
}

void WriteErrorBanner(Screen& screen) {
  WriteUsageHead(screen);
  WriteLines(screen, {"", "                   ERROR  !!  ERROR  !!  ERROR  !!  ERROR", ""});
}

}  // namespace

void ShowUsage(Screen& screen) {
  WriteUsageHead(screen);
  screen.WriteLine();
  WriteLines(screen, kUsageFileSwitches);
  WriteLines(screen, {"", "Press Any Key to Continue"});
  for (std::size_t i = 0; i < kUsageInputNotes.size(); ++i) {
    screen.WriteAt(kUsageInputNotesRow + static_cast<int>(i), 1, kUsageInputNotes[i]);
  }
  screen.MoveCursor(kUsageWait.row, kUsageWait.col);
  // The first page is handed to the terminal while it is still whole, because WriteUsageHead
  // clears the screen for the second page after the key.
  screen.terminal().KeepPage(screen);
  screen.WaitKey();
  WriteUsageHead(screen);
  screen.WriteLine();
  WriteLines(screen, kUsageOtherSwitches);
  // Placed, not written line by line: the last rows of the screen must not scroll it.
  for (std::size_t i = 0; i < kUsageLongSwitches.size(); ++i) {
    screen.WriteAt(kUsageLongSwitchesRow + static_cast<int>(i), 1, kUsageLongSwitches[i]);
  }
  throw ProgramExit{0, ""};
}

void ShowStartError(Screen& screen, std::string_view file, std::string_view reason) {
  WriteErrorBanner(screen);
  WriteLines(screen,
             {"        If you started the program with the /P switch you either did not",
              "        specify an input filename or a an input filename and a",
              "        Select Satellite filename or one of the names you did specify", "        does NOT exist.", "",
              "        If you started the program with the /C switch you did not enter",
              "        both an input filename and and output filename.", "",
              "        If you started the program with the /E switch you either entered",
              "        a nonexistant inputfile name or a bad filename.", "",
              "        You may have specified a non-existant Satellite Select File. Restart",
              "        the program with the /X switch and correct the CFG file."});
  // The file name goes in front of the reason unconditionally, so callers pass a name or a switch
  // here; ShowTooManySets is the one that copes with an empty file.
  throw ProgramExit{1, "Quarvo: " + std::string(file) + ": " + std::string(reason)};
}

void ShowTooManySets(Screen& screen, int capacity, std::string_view file, std::string_view what) {
  // The same text is used on the screen and in the exit reason, so the two name the same limit.
  const std::string sets = std::to_string(capacity);
  WriteErrorBanner(screen);
  screen.WriteLine("        File would not fit in memory. This version of Quarvo");
  screen.WriteLine("        Limited to " + sets + " sets of Nasa 2-Line elements. ");
  WriteLines(screen, {"", "        If you tried to load an AMSAT format element file the program",
                      "        fails in this manner. ONLY Nasa 2-Line Elements good for input."});
  const std::string named = file.empty() ? "" : std::string(file) + ": ";
  // With capacity 500, below the largest, and file "A.TLE", the reason reads "Quarvo: A.TLE: more
  // than 500 element sets; --max-sets=N holds more". At kMaxTableCapacity the hint is left out, as
  // no larger N would help.
  const std::string more = capacity < kMaxTableCapacity ? "; --max-sets=N holds more" : "";
  throw ProgramExit{1, "Quarvo: " + named + "more than " + sets + " " + std::string(what) + more};
}

}  // namespace quarvo
