#include "editor/selector.h"

#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "editor/find_satellite.h"
#include "editor/set_detail_screen.h"
#include "editor/write_marked_sets.h"
#include "screen/keys.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/features.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

constexpr layout::Position kHeading{kHeadingRow, 5};
constexpr layout::Position kFullTableMessage{kMessageRow, 5};

// The command rows of the lower box, in MenuColors.
void DrawCommandRows(EditorState& s) {
  Screen& screen = s.screen;
  const ColorPair menu = s.state.config.colors.menu;
  screen.WriteAt(kCommandRow1, 2, Blanks(8), menu);
  screen.WriteAt(kCommandRow1, 2, "   (S)ort Element Set     ", menu);
  screen.WriteAt(kCommandRow2, 2, "   (A)dd Element Set      ", menu);
  screen.WriteAt(kCommandRow3, 5, "(T)oggle This Sat", menu);
  screen.WriteAt(kCommandRow1, 30, Blanks(12), menu);
  screen.WriteAt(kCommandRow1, 30, std::string{cp437::kPointerLeft, cp437::kHorizontal, cp437::kBottomRight}, menu);
  screen.WriteAt(kCommandRow1, 35, "or (E) to Edit Set", menu);
  screen.WriteAt(kCommandRow2, 30, "(C)lear All Marked Sats ", menu);
  screen.WriteAt(kCommandRow3, 30, "(M)ark - Unmark All Sats", menu);
  screen.WriteAt(kCommandRow1, 57, "   (F)ind Satellite   ", menu);
  screen.WriteAt(kCommandRow2, 57, "   (Q)uit no Save", menu);
  screen.WriteAt(kCommandRow3, 55, "     (W)rite Changes", menu);
  screen.SetColors(s.state.config.colors.main);
}

void DrawSelectorScreen(EditorState& s) {
  s.screen.ResetScrollArea();
  s.screen.SetColors(s.state.config.colors.main);
  s.screen.ClearScreen();
  DrawEditorFrame(s.screen, s.state.config.colors);
  DrawSelectorPage(s);
  DrawCommandRows(s);
}

// A: a blank set at the end of the table, shown as End shows the last set.
void AddBlankSet(EditorState& s) {
  if (s.table.full()) {
    Screen& screen = s.screen;
    screen.WriteAt(kMessageRow, 1, Blanks(78), s.state.config.colors.main);
    EditorPause(screen, s.state.config.colors,
                "The table is full (" + std::to_string(s.capacity) + " sets) -- No Set Added -- Any Key to Continue",
                kFullTableMessage, s.state.config.colors.main, PauseWait::kKeyOnly);
    screen.WriteAt(kMessageRow, 1, Blanks(78), s.state.config.colors.main);
    return;
  }
  s.table.entries.push_back(EditorEntry{false, NewSatellite()});
  s.cursor.Append();
  s.CountChanged();
  DrawSelectorPage(s);
}

void ToggleAll(EditorState& s, bool unmark_all) {
  for (EditorEntry& entry : s.table.entries) entry.marked = unmark_all ? false : !entry.marked;
  DrawSelectorPage(s);
}

// The key as the selector reads it: upper-cased, the extended keys it knows by name.
enum class SelectorKey { kNone, kDown, kUp, kPgDn, kPgUp, kHome, kEnd, kRight, kLeft, kChar };

SelectorKey Classify(const std::string& key) {
  if (!keys::IsExtended(key)) return key.size() == 1 ? SelectorKey::kChar : SelectorKey::kNone;
  switch (keys::ScanCode(key)) {
    case keys::kScanDown: return SelectorKey::kDown;
    case keys::kScanUp: return SelectorKey::kUp;
    case keys::kScanPgDn: return SelectorKey::kPgDn;
    case keys::kScanPgUp: return SelectorKey::kPgUp;
    case keys::kScanHome: return SelectorKey::kHome;
    case keys::kScanEnd: return SelectorKey::kEnd;
    case keys::kScanRight: return SelectorKey::kRight;
    case keys::kScanLeft: return SelectorKey::kLeft;
    default: return SelectorKey::kNone;
  }
}

}  // namespace

std::string EntryText(const ElementSet& set) { return set.CatalogNumber() + ":" + Left(set.name, 11); }

void DrawSelectorPage(EditorState& s) {
  Screen& screen = s.screen;
  screen.SetColors(s.state.config.colors.main);
  ClearEditorBody(screen);
  const SelectorCursor& cursor = s.cursor;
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
  const layout::Position at = SelectorList().PositionOf(n - 1);
  const ColorPair main = s.state.config.colors.main;
  s.screen.WriteAt(at.row, at.col, EntryText(s.table.at(n).set), bar ? Reversed(main) : main);
  s.screen.SetColors(main);
}
}  // namespace

void DrawSelectorCursor(EditorState& s) {
  if (s.table.count() == 0) return;
  const SelectorCursor& c = s.cursor;
  s.screen.WriteAt(c.row(), c.column() - kMarkOffset, MarkText(s.current().marked), s.state.config.colors.main);
  DrawEntry(s, c.cursor(), true);
}

void RemoveSelectorCursor(EditorState& s) {
  if (s.table.count() > 0) DrawEntry(s, s.cursor.cursor(), false);
}

void ShowCursorMove(EditorState& s, bool page_changed, int previous) {
  if (page_changed) {
    DrawSelectorPage(s);
  } else if (previous != s.cursor.cursor()) {
    DrawEntry(s, previous, false);
    DrawSelectorCursor(s);
  }
}

SelectorExit RunSelector(EditorState& s) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.state.config.colors;
  DrawSelectorScreen(s);
  for (;;) {
    screen.WriteAt(kHeading.row, kHeading.col, "Satellite Element Selector/Editor", colors.main);
    WriteSetNumber(screen, s.cursor.cursor());
    screen.SetColors(colors.menu);
    const std::string key = ToUpper(screen.WaitKeyWithClock());
    screen.SetColors(colors.main);

    const int previous = s.cursor.cursor();
    switch (Classify(key)) {
      case SelectorKey::kNone: continue;
      case SelectorKey::kDown: ShowCursorMove(s, s.cursor.Down(), previous); continue;
      case SelectorKey::kUp: ShowCursorMove(s, s.cursor.Up(), previous); continue;
      case SelectorKey::kRight:
        s.cursor.Right();
        ShowCursorMove(s, false, previous);
        continue;
      case SelectorKey::kLeft:
        s.cursor.Left();
        ShowCursorMove(s, false, previous);
        continue;
      case SelectorKey::kPgDn: ShowCursorMove(s, s.cursor.PageDown(), previous); continue;
      case SelectorKey::kPgUp: ShowCursorMove(s, s.cursor.PageUp(), previous); continue;
      case SelectorKey::kHome: ShowCursorMove(s, s.cursor.Home(), previous); continue;
      case SelectorKey::kEnd: ShowCursorMove(s, s.cursor.End(), previous); continue;
      case SelectorKey::kChar: break;
    }

    switch (key[0]) {
      case 'T':
        if (s.table.count() > 0) {
          s.current().marked = !s.current().marked;
          DrawSelectorCursor(s);
        }
        break;
      case 'M': ToggleAll(s, false); break;
      case 'C': ToggleAll(s, true); break;
      case 'F': FindSatellite(s); break;
      case 'A': AddBlankSet(s); break;
      case 'S':
        if (s.features.sort_element_file) return SelectorExit::kSort;
        break;
      case 'W':
        WriteMarkedSets(s);
        ShowCursorMove(s, s.cursor.PageUp(), previous);
        break;
      case 'E':
      case '\r':
        if (s.table.count() == 0) break;
        if (SetDetailScreen(s) == DetailExit::kLeaveEditor) return SelectorExit::kLeave;
        // Back from the detail screen: the page that holds its set.
        screen.WriteAt(kHeadingRow, 29, Blanks(20), colors.main);
        DrawEditorFrame(screen, colors);
        DrawSelectorPage(s);
        DrawCommandRows(s);
        break;
      case 'Q':
      case '\x1b': return SelectorExit::kLeave;
      default: break;
    }
  }
}

}  // namespace quarvo
