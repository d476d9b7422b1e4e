#include "screen/field_editor.h"

#include <algorithm>
#include <vector>

#include "screen/key_table.h"
#include "screen/screen.h"
#include "screen/terminal.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The text cursor shows where the typing goes, and only while the user types; it is hidden
// again also when the wait ends the program.
class CursorShown {
 public:
  explicit CursorShown(Terminal& terminal) : terminal_(terminal) { terminal_.ShowCursor(true); }
  ~CursorShown() { terminal_.ShowCursor(false); }
  // A copy's destructor would hide the cursor while the original still needs it shown.
  CursorShown(const CursorShown&) = delete;
  CursorShown& operator=(const CursorShown&) = delete;

 private:
  Terminal& terminal_;
};

// The cells of `width` columns of a row, to be put back as they were.
class SavedCells {
 public:
  SavedCells(const Screen& screen, int row, int col, int width) : row_(row), col_(col) {
    // Cells past the last column are not saved: on 80 columns, 16 cells from column 70 become 11,
    // and Restore writes back just those.
    for (int c = col; c < col + width && c <= Screen::kCols; ++c) cells_.push_back(screen.CellAt(row, c));
  }
  void Restore(Screen& screen) const {
    const ColorPair colors = screen.Colors();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const Cell& cell = cells_[i];
      screen.WriteAt(row_, col_ + static_cast<int>(i), std::string(1, static_cast<char>(cell.ch)),
                     ColorPair{cell.fg, cell.bg});
    }
    screen.SetColors(colors);
  }

 private:
  int row_;
  int col_;
  std::vector<Cell> cells_;
};

// The editing keys; every other key is typed into the field when it is printable.
enum class FieldKey { kTyped, kEnter, kEsc, kBackspace };
constexpr KeyBinding<FieldKey> kFieldKeys[] = {
    {key_names::kEnter, FieldKey::kEnter},
    {key_names::kEsc, FieldKey::kEsc},
    {key_names::kBackspace, FieldKey::kBackspace},
};

bool IsPrintable(const std::string& key) {
  // The unsigned cast lets characters 128 to 255 through; as signed values they would be negative
  // and fail the comparison with 32.
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127;
}

}  // namespace

Field FieldAtCursor(const Screen& screen, int last_col) {
  const int col = screen.CursorCol();
  // Both end columns count: a cursor at 30 and a last column of 79 give 50 columns. A cursor
  // beyond the last column still gives 1.
  return Field{screen.CursorRow(), col, std::max(1, std::min(last_col, Screen::kCols) - col + 1)};
}

FieldEditor::FieldEditor(Screen& screen, Field field, EscKey esc) : screen_(screen), field_(field), esc_(esc) {}

FieldAnswer FieldEditor::Edit(std::string_view initial) {
  std::string typed(initial.substr(0, static_cast<std::size_t>(std::max(0, field_.width))));
  screen_.WriteAt(field_.row, field_.col, typed);
  // Blanks the last `count` characters typed and puts the cursor where the first of them was.
  auto erase = [&](std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      typed.pop_back();
      const int col = field_.col + static_cast<int>(typed.size());
      screen_.WriteAt(field_.row, col, " ");
      screen_.MoveCursor(field_.row, col);
    }
  };
  CursorShown cursor(screen_.terminal());
  for (;;) {
    // The keys as typed: the field keeps the case of what is typed into it.
    const std::string key = screen_.WaitKey();
    switch (CommandFor<FieldKey>(kFieldKeys, key, FieldKey::kTyped)) {
      case FieldKey::kEnter: return {typed, false};
      case FieldKey::kEsc:
        if (esc_ == EscKey::kCancels) return {typed, true};
        erase(typed.size());
        break;
      case FieldKey::kBackspace: erase(std::min<std::size_t>(typed.size(), 1)); break;
      case FieldKey::kTyped:
        if (IsPrintable(key) && static_cast<int>(typed.size()) < field_.width) {
          typed += key;
          screen_.Write(key);
        }
        break;
    }
  }
}

// `12, 5` gives "12" and not single; `"a,b"` gives a,b and single, because a comma inside quotes
// does not separate. A trailing comma already counts as a second field, and a blank line is a
// single empty one.
FirstField FirstFieldOf(std::string_view line) {
  const std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return {"", true};
  if (line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    // Without a closing quote the rest of the line is the field, trailing blanks kept.
    if (close == std::string_view::npos) return {std::string(line.substr(i + 1)), true};
    const std::string_view rest = line.substr(close + 1);
    return {std::string(line.substr(i + 1, close - i - 1)), rest.find_first_not_of(' ') == std::string_view::npos};
  }
  const std::size_t comma = line.find(',', i);
  if (comma != std::string_view::npos) return {TrimRight(line.substr(i, comma - i)), false};
  return {TrimRight(line.substr(i)), true};
}

std::string AskFieldInPlace(Screen& screen, Field field, layout::Position message, ColorPair message_colors) {
  // Both places must be saved before the first round writes over them.
  const SavedCells answer_place(screen, field.row, field.col, field.width);
  const SavedCells message_place(screen, message.row, message.col, static_cast<int>(kRedoFromStart.size()));
  const ColorPair typing = screen.Colors();
  bool redo_shown = false;
  for (;;) {
    // Edit echoes at the cursor, so every round has to start from the field's first column.
    screen.MoveCursor(field.row, field.col);
    const FirstField answer = FirstFieldOf(FieldEditor(screen, field).Edit().text);
    if (answer.single) {
      if (redo_shown) message_place.Restore(screen);
      return answer.text;
    }
    screen.WriteAt(message.row, message.col, kRedoFromStart, message_colors);
    redo_shown = true;
    answer_place.Restore(screen);
    // The next answer is typed in the colours in force, so the ones from the start replace those
    // used for the message.
    screen.SetColors(typing);
  }
}

}  // namespace quarvo
