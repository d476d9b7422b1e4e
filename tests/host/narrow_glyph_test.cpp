/*
 * Maps code page 437 characters to what a terminal without them can show, and checks the plain
 * ASCII form of a whole screen. A glyph pairs a flag with a character: with the flag set the
 * character is a code in the line drawing set, otherwise it is printed as it stands.
 */
#include "host/narrow_glyph.h"

#include <gtest/gtest.h>

#include "host/host_terminal.h"
#include "screen/screen.h"
#include "support/scripted_terminal.h"

namespace quarvo {
namespace {

TEST(NarrowGlyph, FramesUseTheLineDrawingSetAndTextStaysReadable) {
  struct Case {
    unsigned char cp437;
    NarrowGlyph glyph;
  };
  // In the line drawing set q is the horizontal line and x the vertical one; single and double
  // lines share them, so 196 and 205 both give q.
  const NarrowGlyph horizontal{true, 'q'}, vertical{true, 'x'};
  const Case cases[] = {
      // the frame of every screen, single and double lines alike
      {218, {true, 'l'}},
      {191, {true, 'k'}},
      {192, {true, 'm'}},
      {217, {true, 'j'}},
      {196, horizontal},
      {179, vertical},
      {195, {true, 't'}},
      {180, {true, 'u'}},
      {194, {true, 'w'}},
      {193, {true, 'v'}},
      {197, {true, 'n'}},
      {205, horizontal},
      {186, vertical},
      {201, {true, 'l'}},
      {188, {true, 'j'}},
      {206, {true, 'n'}},
      // arrows, blocks and signs
      {24, {true, '-'}},
      {25, {true, '.'}},
      {26, {true, '+'}},
      {17, {true, ','}},
      {176, {true, 'a'}},
      {219, {true, '0'}},
      {248, {true, 'f'}},
      {241, {true, 'g'}},
      // text: ASCII as itself, accented letters as their letter, never a stray byte
      {'A', {false, 'A'}},
      {'~', {false, '~'}},
      {' ', {false, ' '}},
      {130, {false, 'e'}},
      {154, {false, 'U'}},
      {165, {false, 'N'}},
      {128, {false, 'C'}},
      {175, {false, '>'}},
      {0, {false, ' '}},
      {255, {false, ' '}},
      {225, {false, '?'}},
      {127, {false, '?'}},
  };
  for (const Case& c : cases) EXPECT_EQ(NarrowGlyphOf(c.cp437), c.glyph) << static_cast<int>(c.cp437);
}

TEST(NarrowGlyph, TheScreenPrintedAfterwardsIsPlainAsciiOnSuchATerminal) {
  ScriptedTerminal unused;
  ManualClock clock;
  Screen screen(unused, clock);
  screen.WriteAt(1, 1, "\xDA\xC4\xBF \x18\x19 Caf\x82 \xF8");
  screen.WriteAt(2, 1, "\xB3 Thank you for using Quarvo! \xB3");
  // The switch outlives the call and affects later ScreenText calls, so it is set back below
  // before the second check. The same screen then gives its frame, arrows and accents again.
  UsePlainAsciiText();
  EXPECT_EQ(ScreenText(screen), "+-+ ^v Cafe o\n| Thank you for using Quarvo! |\n");
  UsePlainAsciiText(false);
  EXPECT_EQ(ScreenText(screen), "┌─┐ ↑↓ Café °\n│ Thank you for using Quarvo! │\n");
}

}  // namespace
}  // namespace quarvo
