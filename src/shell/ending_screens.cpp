/*
 * Puts up the last screen of a run that stops at the command line, then leaves by throwing
 * ProgramExit with a status and a message. The three public functions share one head, which clears
 * the screen and writes the first five lines; the error screens add a banner below it. Each text
 * flows down from the cursor, so the order of the calls fixes the row a line stands on. Only the
 * usage screen has two pages and waits for a key between them.
 */
#include "shell/ending_screens.h"

#include <string>

#include "screen/program_exit.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/product.h"

namespace quarvo {

namespace {

// Each string takes one WriteLine call, so the number of strings in a list is the number of rows
// the text moves down.
void WriteLines(Screen& screen, std::initializer_list<const char*> lines) {
  for (const char* line : lines) screen.WriteLine(line);
}

// Lines 1 to 5 shared by the usage and error screens.
void WriteUsageHead(Screen& screen) {
  // The colours are set before the clear so that the emptied screen is white on black. No AppState
  // is passed in, so the configured colours play no part here.
  screen.SetColors(7, 0);
  screen.ClearScreen();
  // The title is padded or cut to 30 characters, which puts the start of the notice in column 31
  // whatever the title's length.
  screen.WriteLine(FitWidth(kProductTitle, 30) + kProductNotice);
  WriteLines(screen, {"",
                      "Usage:",
                      "QUARVO [/Ifilename.ext] [/Ofilename.ext] [/Lfilename.ext] [/Sfilename.ext]",
                      "       [/A] [/B] [/C] [/E] [/F] [/H] [/M] [/N] [/P] [/V] [/X] [/Z] "});
}

void WriteErrorBanner(Screen& screen) {
  WriteUsageHead(screen);
  WriteLines(screen, {"", "                   ERROR  !!  ERROR  !!  ERROR  !!  ERROR", ""});
}

}  // namespace

void ShowUsage(Screen& screen) {
  WriteUsageHead(screen);
  WriteLines(screen, {"",
                      "  /I followed without a space by a filename designates the input data file.",
                      "  /O followed without a space by a filename designates the output filename.",
                      "          You may designate an EXTension to this name however the program ",
                      "          defaults to use the epochday of the latest element set as the",
                      "          output filename's EXTension.",
                      "  /L followed without a space by a filename designates the log filename.",
                      "  /S followed without a space by a filename designates the satellite select",
                      "          file.",
                      "",
                      "Press Any Key to Continue"});
  screen.MoveCursor(2, 35);
  // The first page is handed over while it still stands: the WriteUsageHead call after the key
  // clears it.
  screen.terminal().KeepPage(screen);
  screen.WaitKey();
  WriteUsageHead(screen);
  WriteLines(screen, {"",
                      "  /A forces AMSAT format output files.",
                      "  /B strips Plus Sign (+) replaces with Blank space.",
                      "  /C auto converts AMSAT to Nasa. You must supply /I and /O filenames.",
                      "  /E writes the age of Sats in inputfile to LogFile. You must specify input",
                      "  /F forces the output file to be created with the exact filename designated",
                      "          above instead of using Epoch day as the filename's EXTension.",
                      "  /H or /? will print this screen.",
                      "  /M defaults the colors to monochrome.",
                      "  /N forces Nasa 2-Line format output files. (default)",
                      "  /P starts the program in the auto mode. If a satellite select file is",
                      "          designated as described above it will be used.",
                      "  /V verifies and corrects the CheckSums of Elements. Only works in",
                      "          the /P mode. Must specify input filename with the /I switch.",
                      "  /X starts the program bypassing the configuration file.",
                      "  /Z sets checksum value of '+' to '2' otherwise it is '0'."});
  // The throw is what keeps the [[noreturn]] promise of the header: a path that ran off the end of
  // the function would be undefined behaviour.
  throw ProgramExit{0, ""};
}

void ShowStartError(Screen& screen) {
  WriteErrorBanner(screen);
  WriteLines(screen, {"        If you started the program with the /P switch you either did not",
                      "        specify an input filename or a an input filename and a",
                      "        Select Satellite filename or one of the names you did specify",
                      "        does NOT exist.",
                      "",
                      "        If you started the program with the /C switch you did not enter",
                      "        both an input filename and and output filename.",
                      "",
                      "        If you started the program with the /E switch you either entered",
                      "        a nonexistant inputfile name or a bad filename.",
                      "",
                      "        You may have specified a non-existant Satellite Select File. Restart",
                      "        the program with the /X switch and correct the CFG file."});
  // There is no wait for a key here, and the message points back to the screen for the details, so
  // the text has to stay readable after the exit.
  throw ProgramExit{1, "Quarvo: the program could not start with the files given (see the screen above)."};
}

void ShowTooManySets(Screen& screen) {
  WriteErrorBanner(screen);
  WriteLines(screen, {"        File would not fit in memory. This version of Quarvo",
                      "        Limited to 1000 sets of Nasa 2-Line elements. ",
                      "",
                      "        If you tried to load an AMSAT format element file the program",
                      "        fails in this manner. ONLY Nasa 2-Line Elements good for input."});
  // The limit of 1000 is spelled out both here and in the screen text rather than taken from the
  // table's capacity, so a new limit has to be entered in both.
  throw ProgramExit{1, "Quarvo: the file holds more than 1000 element sets."};
}

}  // namespace quarvo
