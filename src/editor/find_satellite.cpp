#include "editor/find_satellite.h"

#include <algorithm>

#include "core/element_set.h"
#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "editor/editor_table.h"
#include "editor/selector.h"
#include "screen/field_editor.h"
#include "screen/key_names.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

constexpr layout::Position kPrompt{kMessageRow, 5};
constexpr layout::Position kFound{kMessageRow, 3};
constexpr layout::Position kNotFound{kMessageRow, 5};
// The row below the prompt is the frame: a "?Redo from start" stands on the blank row above.
constexpr layout::Position kRedo{kMessageRow - 1, 5};
// The answer ends where the message row's clearing ends, so nothing typed outlasts it.
constexpr int kAnswerLast = kMessageLine.col + kMessageLine.width - 1;
// Columns the answer keeps at the least when the last search is shown in the prompt: a long
// last search is shown cut rather than pushing the prompt onto the frame below.
constexpr int kLeastAnswerWidth = 10;

// Shows a message on the message row and waits for a key without the clock.
std::string Tell(EditorState& s, layout::Position at, std::string_view text) {
  ClearMessageRow(s.screen, s.config.colors);
  const std::string key = EditorPause(s.screen, s.config.colors, text, at, s.config.colors.main, KeyWait::kKeyOnly);
  ClearMessageRow(s.screen, s.config.colors);
  return key;
}

// The cursor on set n, the page that holds it drawn when it is another, and its number.
void ShowCursorOn(EditorState& s, int n) {
  const int previous = s.cursor.cursor();
  const int first = s.cursor.first();
  s.cursor.MoveTo(n);
  ShowCursorMove(s, s.cursor.first() != first, previous);
  WriteSetNumber(s.screen, n, s.table.capacity);
}

// Whether the search, already in capitals, stands in the set's catalog number and name.
bool MatchesUpperSearch(const ElementSet& set, std::string_view upper_search) {
  const std::string subject = ToUpper(set.CatalogNumber() + TrimRight(set.name));
  return subject.find(upper_search) != std::string::npos;
}

}  // namespace

bool MatchesSearch(const ElementSet& set, std::string_view search) { return MatchesUpperSearch(set, ToUpper(search)); }

std::optional<int> FindFrom(const EditorTable& table, int from, std::string_view search) {
  const std::string upper_search = ToUpper(search);  // once, not for every set
  for (int n = std::max(from, 1); n <= table.count(); ++n) {
    if (MatchesUpperSearch(table.at(n).set, upper_search)) return n;
  }
  return std::nullopt;
}

void FindSatellite(EditorState& s) {
  Screen& screen = s.screen;
  const int previous = s.cursor.cursor();
  ShowCursorMove(s, s.cursor.Home(), previous);

  s.last_search = s.search_text;
  std::string prompt = "Enter the Satellite Name/Cat # to search for";
  if (!s.last_search.empty()) {
    const int room = kAnswerLast - kLeastAnswerWidth - kPrompt.col + 1 -
                     static_cast<int>(prompt.size() + std::string_view(" (last: ):").size());
    prompt += " (last: " + Left(s.last_search, std::max(0, room)) + ")";
  }
  prompt += ":";
  screen.WriteAt(kPrompt.row, kPrompt.col, prompt, s.config.colors.main);
  s.search_text = AskFieldInPlace(screen, FieldAtCursor(screen, kAnswerLast), kRedo, s.config.colors.main);
  if (s.search_text.empty()) s.search_text = s.last_search;
  if (s.search_text.empty()) {
    ClearMessageRow(screen, s.config.colors);
    return;
  }

  for (std::optional<int> found = FindFrom(s.table, 1, s.search_text); found;
       found = FindFrom(s.table, *found + 1, s.search_text)) {
    ShowCursorOn(s, *found);
    const std::string key = Tell(s, kFound, "Satellite FOUND !! -- Press N to find next, anything else exits search");
    if (KeyName(key) != "N") return;
  }
  if (s.table.count() > 0) ShowCursorOn(s, s.table.count());
  Tell(s, kNotFound, "               Satellite Not Found -- Any Key to Continue");
}

}  // namespace quarvo
