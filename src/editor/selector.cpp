/*
 * Runs the selector's screen over the editor's table. RunSelector draws the screen once and gives
 * the key loop two callbacks: one rewrites the heading and set number before each wait, the other
 * passes the key's command to ActOn. ActOn works on the cursor and entries in the shared
 * EditorState and then brings the picture up to date, by single entries where the page stays the
 * same. A command that ends the loop first stores its reason in the exit value, which RunSelector
 * returns.
 */
#include "editor/selector.h"

#include "core/element_set.h"
#include "editor/editor_frame.h"
#include "editor/editor_keys.h"
#include "editor/editor_state.h"
#include "editor/find_satellite.h"
#include "editor/set_detail_screen.h"
#include "editor/unsaved_edits.h"
#include "editor/write_marked_sets.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/features.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

constexpr LabelledText kHeading[] = {{kHeadingRow, 5, "Satellite Element Selector/Editor"}};
constexpr layout::Position kFullTableMessage{kMessageRow, 5};

// The Enter sign that points at "or (E) to Edit Set", and the two blanks after it.
constexpr char kEnterSign[] = {cp437::kPointerLeft, cp437::kHorizontal, cp437::kBottomRight, ' ', ' ', '\0'};

// Several keys may share a command: E and Enter both give kDetail, Q and Esc both give kQuit. A
// key outside the table arrives as kNone, which ActOn lets pass.
enum class SelectorCommand {
  kNone,
  kDown,
  kUp,
  kRight,
  kLeft,
  kPgDn,
  kPgUp,
  kHome,
  kEnd,
  kToggle,
  kMarkAll,
  kClearAll,
  kFind,
  kAdd,
  kSort,
  kWrite,
  kDetail,
  kQuit,
};

// The keys, and the command rows of the lower box that list them.
constexpr KeyBinding<SelectorCommand> kSelectorKeys[] = {
    {key_names::kDown, SelectorCommand::kDown},
    {key_names::kUp, SelectorCommand::kUp},
    {key_names::kRight, SelectorCommand::kRight},
    {key_names::kLeft, SelectorCommand::kLeft},
    {key_names::kPgDn, SelectorCommand::kPgDn},
    {key_names::kPgUp, SelectorCommand::kPgUp},
    {key_names::kHome, SelectorCommand::kHome},
    {key_names::kEnd, SelectorCommand::kEnd},
    {"T", SelectorCommand::kToggle, {kCommandRow3, 5, "(T)oggle This Sat", ColorRole::kMenu}},
    {"M", SelectorCommand::kMarkAll, {kCommandRow3, 30, "(M)ark - Unmark All Sats", ColorRole::kMenu}},
    {"C", SelectorCommand::kClearAll, {kCommandRow2, 30, "(C)lear All Marked Sats ", ColorRole::kMenu}},
    {"F", SelectorCommand::kFind, {kCommandRow1, 57, "   (F)ind Satellite   ", ColorRole::kMenu}},
    {"A", SelectorCommand::kAdd, {kCommandRow2, 2, "   (A)dd Element Set      ", ColorRole::kMenu}},
    {"S", SelectorCommand::kSort, {kCommandRow1, 2, "   (S)ort Element Set     ", ColorRole::kMenu}},
    {"W", SelectorCommand::kWrite, {kCommandRow3, 55, "     (W)rite Changes", ColorRole::kMenu}},
    {"E", SelectorCommand::kDetail, {kCommandRow1, 35, "or (E) to Edit Set", ColorRole::kMenu}},
    {key_names::kEnter, SelectorCommand::kDetail, {kCommandRow1, 30, kEnterSign, ColorRole::kMenu}},
    {"Q", SelectorCommand::kQuit, {kCommandRow2, 57, "   (Q)uit no Save", ColorRole::kMenu}},
    {key_names::kEsc, SelectorCommand::kQuit},
};

void DrawCommandRows(EditorState& s) {
  DrawKeyLabels<SelectorCommand>(s.screen, s.config.colors, kSelectorKeys);
  s.screen.SetColors(s.config.colors.main);
}

void DrawSelectorScreen(EditorState& s) {
  s.screen.ResetScrollArea();
  s.screen.SetColors(s.config.colors.main);
  s.screen.ClearScreen();
  DrawEditorFrame(s.screen, s.config.colors);
  DrawSelectorPage(s);
  DrawCommandRows(s);
}

// A: a blank set at the end of the table, shown as End shows the last set.
void AddBlankSet(EditorState& s) {
  // A full table takes no further set: the message stands on row 20 until a key comes, and neither
  // the table nor the cursor changes.
  if (s.table.full()) {
    Screen& screen = s.screen;
    ClearMessageRow(screen, s.config.colors);
    EditorPause(
        screen, s.config.colors,
        "The table is full (" + std::to_string(s.table.capacity) + " sets) -- No Set Added -- Any Key to Continue",
        kFullTableMessage, s.config.colors.main, KeyWait::kKeyOnly);
    ClearMessageRow(screen, s.config.colors);
    return;
  }
  // The new entry and the cursor's step come before the drawing, which reads the table's size and
  // the cursor's first set.
  s.table.entries.push_back(EditorEntry{false, NewSatellite()});
  s.cursor.Append();
  s.CountChanged();
  DrawSelectorPage(s);
}

// Without `unmark_all` each mark is inverted rather than set: with sets 1 and 3 of four marked, 2
// and 4 are marked afterwards. The cursor stays where it is.
void ToggleAll(EditorState& s, bool unmark_all) {
  for (EditorEntry& entry : s.table.entries) entry.marked = unmark_all ? false : !entry.marked;
  DrawSelectorPage(s);
}

// Moves the cursor as a move command says; true when the page must be drawn again.
bool StepCursor(SelectorCursor& cursor, SelectorCommand move) {
  switch (move) {
    case SelectorCommand::kDown: return cursor.Down();
    case SelectorCommand::kUp: return cursor.Up();
    // Right and Left never ask for a new page; ShowCursorMove then moves just the bar, if the
    // cursor changed at all.
    case SelectorCommand::kRight: cursor.Right(); return false;
    case SelectorCommand::kLeft: cursor.Left(); return false;
    case SelectorCommand::kPgDn: return cursor.PageDown();
    case SelectorCommand::kPgUp: return cursor.PageUp();
    case SelectorCommand::kHome: return cursor.Home();
    case SelectorCommand::kEnd: return cursor.End();
    default: return false;
  }
}

}  // namespace

// The name is cut to 11 characters to fit the list, so "New Satellite" shows as "New Satelli"
// after the colon.
std::string EntryText(const ElementSet& set) { return set.CatalogNumber() + ":" + Left(set.name, 11); }

void DrawSelectorPage(EditorState& s) {
  Screen& screen = s.screen;
  screen.SetColors(s.config.colors.main);
  ClearEditorBody(screen);
  const SelectorCursor& cursor = s.cursor;
  // The cursor counts sets from 1 and the list from 0, hence the step down by one. The callback's
  // index is already counted from 0 and goes straight into the vector, not through table.at.
  SelectorList().ForEachOnPage(SelectorList().PageOf(cursor.first() - 1), s.table.count(),
                               [&](int index, layout::Position at) {
                                 const EditorEntry& entry = s.table.entries[static_cast<std::size_t>(index)];
                                 screen.WriteAt(at.row, at.col - kMarkOffset, MarkText(entry.marked));
                                 screen.WriteAt(at.row, at.col, EntryText(entry.set));
                               });
  DrawSelectorCursor(s);
}

namespace {
// Set n's entry text at its place on the page shown, with the cursor bar or without it.
void DrawEntry(EditorState& s, int n, bool bar) {
  // Gives a place on the page without checking which page is shown, so set n must be on the
  // current one.
  const layout::Position at = SelectorList().PositionOf(n - 1);
  const ColorPair main = s.config.colors.main;
  s.screen.WriteAt(at.row, at.col, EntryText(s.table.at(n).set), bar ? Reversed(main) : main);
  s.screen.SetColors(main);
}
}  // namespace

void DrawSelectorCursor(EditorState& s) {
  // With an empty table there is no entry to show, and table.at would throw.
  if (s.table.count() == 0) return;
  const SelectorCursor& c = s.cursor;
  // The mark is rewritten along with the bar, so a toggled mark shows without drawing the page
  // again.
  s.screen.WriteAt(c.row(), c.column() - kMarkOffset, MarkText(s.current().marked), s.config.colors.main);
  DrawEntry(s, c.cursor(), true);
}

void RemoveSelectorCursor(EditorState& s) {
  if (s.table.count() > 0) DrawEntry(s, s.cursor.cursor(), false);
}

// `previous` is the cursor from before the move. Going from set 3 to set 4 on one page rewrites 3
// plain and 4 reversed. After a page change the old entry's place may belong to another set, so
// the whole page is drawn instead. A move that leads nowhere draws nothing.
void ShowCursorMove(EditorState& s, bool page_changed, int previous) {
  if (page_changed) {
    DrawSelectorPage(s);
  } else if (previous != s.cursor.cursor()) {
    DrawEntry(s, previous, false);
    DrawSelectorCursor(s);
  }
}

namespace {

// E or Enter: the detail screen of the set under the cursor; back from it, the selector's
// screen with the page that holds that set.
LoopNext ShowDetail(EditorState& s, SelectorExit& exit) {
  if (s.table.count() == 0) return LoopNext::kStay;
  // MayLoseEdits is called only when the detail screen wants to leave the editor. If it answers
  // false, control falls through and the selector's screen is restored.
  if (SetDetailScreen(s) == DetailExit::kLeaveEditor && MayLoseEdits(s)) {
    exit = SelectorExit::kLeave;
    return LoopNext::kLeave;
  }
  Screen& screen = s.screen;
  const ColorScheme& colors = s.config.colors;
  // The indicator is in row 4, which clearing the body (rows 5 to 19) does not reach. These blanks
  // also cover columns 29 to 37 of the selector's heading, which the key loop writes again before
  // its next wait.
  screen.WriteAt(kMarkIndicator.row, kMarkIndicator.col, Blanks(kMarkIndicatorWidth), colors.main);
  DrawEditorFrame(screen, colors);
  DrawSelectorPage(s);
  // The labels lie inside the command box, so they follow the frame.
  DrawCommandRows(s);
  return LoopNext::kStay;
}

LoopNext ActOn(EditorState& s, SelectorCommand command, SelectorExit& exit) {
  // Taken before any command runs, because the redraw needs the set the bar is leaving.
  const int previous = s.cursor.cursor();
  switch (command) {
    case SelectorCommand::kNone: break;
    case SelectorCommand::kDown:
    case SelectorCommand::kUp:
    case SelectorCommand::kRight:
    case SelectorCommand::kLeft:
    case SelectorCommand::kPgDn:
    case SelectorCommand::kPgUp:
    case SelectorCommand::kHome:
    // StepCursor runs as an argument, so the cursor has already moved when ShowCursorMove compares
    // it with `previous`.
    case SelectorCommand::kEnd: ShowCursorMove(s, StepCursor(s.cursor, command), previous); break;
    case SelectorCommand::kToggle:
      if (s.table.count() > 0) {
        s.current().marked = !s.current().marked;
        DrawSelectorCursor(s);
      }
      break;
    case SelectorCommand::kMarkAll: ToggleAll(s, false); break;
    case SelectorCommand::kClearAll: ToggleAll(s, true); break;
    case SelectorCommand::kFind: FindSatellite(s); break;
    case SelectorCommand::kAdd: AddBlankSet(s); break;
    case SelectorCommand::kSort:
      if (!s.features.sort_element_file) break;
      // The sort reads the input file again: edits not written would be lost.
      if (!MayLoseEdits(s)) {
        DrawSelectorPage(s);
        break;
      }
      // Sorting is not done here: the loop ends and the exit value tells RunSelector's caller.
      exit = SelectorExit::kSort;
      return LoopNext::kLeave;
    case SelectorCommand::kWrite:
      WriteMarkedSets(s);
      // After writing, the cursor moves as PgUp moves it, and the same redraw rule applies.
      ShowCursorMove(s, s.cursor.PageUp(), previous);
      break;
    case SelectorCommand::kDetail: return ShowDetail(s, exit);
    case SelectorCommand::kQuit:
      if (!MayLoseEdits(s)) {
        DrawSelectorPage(s);
        break;
      }
      exit = SelectorExit::kLeave;
      return LoopNext::kLeave;
  }
  return LoopNext::kStay;
}

}  // namespace

SelectorExit RunSelector(EditorState& s) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.config.colors;
  DrawSelectorScreen(s);
  SelectorExit exit = SelectorExit::kLeave;
  // The callback holds `exit` by reference, and each path in ActOn that leaves sets it first.
  RunEditorKeys<SelectorCommand>(
      screen, colors, kSelectorKeys, SelectorCommand::kNone,
      [&] {
        // The number is written in the current colours, and a command may have left others in
        // force.
        screen.SetColors(colors.main);
        DrawTexts(screen, colors, kHeading);
        WriteSetNumber(screen, s.cursor.cursor(), s.table.capacity);
      },
      [&](SelectorCommand command) { return ActOn(s, command, exit); });
  return exit;
}

}  // namespace quarvo
