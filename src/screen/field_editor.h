#pragma once

#include <string>
#include <string_view>

#include "screen/cell.h"
#include "screen/layout.h"

namespace quarvo {

class Screen;

// One field of a row that the user types into: `width` columns from (row, col).
struct Field {
  int row;
  int col;
  int width;
  constexpr int last_col() const { return col + width - 1; }
};

// The field from the screen's cursor to column `last_col` of the cursor's row (at least one
// column). By default the field ends at column 79, so an answer never reaches the right side
// of a frame.
Field FieldAtCursor(const Screen& screen, int last_col = layout::kInteriorLast);

// What Esc does while a field is edited: blank what has been typed (the prompts), or end the
// editing without an answer.
enum class EscKey { kClears, kCancels };

struct FieldAnswer {
  std::string text;        // as typed
  bool cancelled = false;  // Esc with EscKey::kCancels
};

// Edits one field: printable keys are echoed at the cursor, Backspace deletes the last
// character, Esc clears (or cancels), Enter ends. Keys beyond the field's width are ignored, so
// nothing is written outside the field. The text cursor is shown while the user types and
// stays behind the last character afterwards. The colours in force are used.
class FieldEditor {
 public:
  FieldEditor(Screen& screen, Field field, EscKey esc = EscKey::kClears);

  // `initial` is shown in the field first and can be edited like typed text.
  FieldAnswer Edit(std::string_view initial = {});

  const Field& field() const { return field_; }

 private:
  Screen& screen_;
  Field field_;
  EscKey esc_;
};

// The answer checks of the prompts.
//
// What a prompt shows when an answer holds more than one field.
inline constexpr std::string_view kRedoFromStart = "?Redo from start";

// The first field of a typed line: leading blanks skipped; a field that starts with a double
// quote runs to the closing quote; otherwise it runs to the first comma, trailing blanks
// removed. `single` is false when the line holds more than one field (or text after a closing
// quote): the question is then asked again with "?Redo from start".
struct FirstField {
  std::string text;
  bool single = true;
};
FirstField FirstFieldOf(std::string_view line);

// The field prompt where the row below the answer is not the prompt's to write on (a frame,
// labels that are not drawn again): the answer is typed into `field` in the colours in force,
// and one of more than one field writes "?Redo from start" at `message` in `message_colors`
// and is asked again in the field as it stood before. The message's place is given back as
// it was once an answer is taken. Returns the answer's first field.
std::string AskFieldInPlace(Screen& screen, Field field, layout::Position message, ColorPair message_colors);

}  // namespace quarvo
