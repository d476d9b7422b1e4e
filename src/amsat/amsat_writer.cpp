#include "amsat/amsat_writer.h"

#include <cstring>

#include "amsat/amsat_format.h"
#include "core/element_set.h"
#include "screen/number_format.h"
#include "screen/text.h"

namespace quarvo {

namespace {

// Columns `from` to `to` (counted from 1) of a 69-column line.
std::string_view At(std::string_view line, int from, int to) {
  return line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// An angle column of the element form, "[blanks][digits].dddd" in eight columns, as
// "###.####" shows it: the whole degrees without leading zeros right-aligned in three
// columns ("0" for none), the point and the four decimals. Reading such a column into a
// single and writing it back with four decimals gives back these very digits (a single
// holds them to well within half the last decimal), so they are taken as they stand.
// False for any other column.
bool AngleAsWritten(std::string_view column, char (&shown)[8]) {
  if (column.size() != 8 || column[3] != '.') return false;
  for (std::size_t i = 4; i < 8; ++i) {
    if (!IsDigit(column[i])) return false;
  }
  std::size_t i = 0;
  while (i < 3 && column[i] == ' ') ++i;
  for (std::size_t k = i; k < 3; ++k) {
    if (!IsDigit(column[k])) return false;
  }
  while (i < 3 && column[i] == '0') ++i;
  if (i == 3) i = 2;  // no whole degrees: "0"
  std::memset(shown, ' ', 3);
  std::memcpy(shown + i, column.data() + i, 3 - i);
  if (column[i] == ' ' || column[i] == '0') shown[2] = '0';
  std::memcpy(shown + 3, column.data() + 3, 5);
  return true;
}

// An angle of line 2 read as a number and written with four decimals.
std::string Degrees(std::string_view line2, int from, int to) {
  const std::string_view column = At(line2, from, to);
  if (char shown[8]; AngleAsWritten(column, shown)) return std::string(shown, sizeof shown) + " deg";
  const float value = static_cast<float>(ParseNumber(column));
  return FormatUsing("###.####", value) + " deg";
}

// Gives each of the set's lines to `emit` as its label, value and unit, in file order;
// the empty line that ends the set is not given.
template <typename Emit>
void ForEachAmsatLine(std::string_view name_line, std::string_view line1, std::string_view line2, Emit emit) {
  // Lines of full width are read where they are; others are fitted first.
  std::string fitted1, fitted2;
  if (line1.size() != static_cast<std::size_t>(kLineWidth)) line1 = fitted1 = FitWidth(line1, kLineWidth);
  if (line2.size() != static_cast<std::size_t>(kLineWidth)) line2 = fitted2 = FitWidth(line2, kLineWidth);
  std::size_t field = 0;
  auto add = [&](std::string_view value, std::string_view unit = {}) {
    emit(kAmsatFields[field++].label, value, unit);
  };
  const std::size_t name_end = name_line.find_last_not_of(' ');
  add(name_line.substr(0, name_end == std::string_view::npos ? 0 : name_end + 1));
  add(At(line1, 3, 7));
  add(At(line1, 19, 32));
  add(At(line1, 66, 68));
  add(Degrees(line2, 9, 16));
  add(Degrees(line2, 18, 25));
  add("0.", At(line2, 27, 33));
  add(Degrees(line2, 35, 42));
  add(Degrees(line2, 44, 51));
  add(At(line2, 53, 63), " rev/day");
  add(At(line1, 34, 43), " rev/day^2");
  add(At(line2, 64, 68));
}

}  // namespace

std::vector<std::string> AmsatLines(std::string_view name_line, std::string_view line1, std::string_view line2) {
  std::vector<std::string> lines;
  lines.reserve(kAmsatFieldCount + 1);
  // Each line is its label and its value, put together once.
  ForEachAmsatLine(name_line, line1, line2, [&](std::string_view label, std::string_view value, std::string_view unit) {
    std::string line;
    line.reserve(label.size() + value.size() + unit.size());
    line.append(label).append(value).append(unit);
    lines.push_back(std::move(line));
  });
  lines.emplace_back();
  return lines;
}

void AppendAmsatText(std::string& text, std::string_view name_line, std::string_view line1, std::string_view line2) {
  // The set's lines are put together beside the text and go into it in one piece (or in a
  // few, for a name longer than a set's lines would ever hold).
  char lines[1024];
  char* out = lines;
  auto put = [&](std::string_view part) {
    if (part.empty()) return;
    if (part.size() > static_cast<std::size_t>(lines + sizeof lines - out)) {
      text.append(lines, static_cast<std::size_t>(out - lines));
      out = lines;
      if (part.size() > sizeof lines) {
        text.append(part);
        return;
      }
    }
    std::memcpy(out, part.data(), part.size());
    out += part.size();
  };
  ForEachAmsatLine(name_line, line1, line2, [&](std::string_view label, std::string_view value, std::string_view unit) {
    put(label);
    put(value);
    put(unit);
    put("\r\n");
  });
  put("\r\n");
  text.append(lines, static_cast<std::size_t>(out - lines));
}

}  // namespace quarvo
