#include "core/amsat_writer.h"

#include <cstring>

#include "core/amsat_format.h"
#include "core/element_set.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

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

// Puts the pieces of a set's lines one after another: the labels and the columns of the
// data lines in copies of fixed size, other text as long as it is.
class LineWriter {
 public:
  explicit LineWriter(char* out) : out_(out) {}
  char* end() const { return out_; }

  template <std::size_t Field>
  void Label() {
    constexpr std::string_view label = kAmsatFields[Field].label;
    std::memcpy(out_, label.data(), label.size());
    out_ += label.size();
  }
  // Columns `from` to `from` + N - 1 (counted from 1) of a 69-column line.
  template <std::size_t N>
  void Columns(std::string_view line, std::size_t from) {
    std::memcpy(out_, line.data() + from - 1, N);
    out_ += N;
  }
  void Text(std::string_view text) {
    if (!text.empty()) std::memcpy(out_, text.data(), text.size());
    out_ += text.size();
  }
  // An angle of line 2 (eight columns from `from`) read as a number and written with four
  // decimals, then " deg".
  void Angle(std::string_view line2, std::size_t from) {
    const std::string_view column = line2.substr(from - 1, 8);
    if (char shown[8]; AngleAsWritten(column, shown)) {
      std::memcpy(out_, shown, sizeof shown);
      out_ += sizeof shown;
    } else {
      Text(FormatUsing("###.####", static_cast<float>(ParseNumber(column))));
    }
    Text(" deg");
  }
  void LineEnd() {
    *out_++ = '\r';
    *out_++ = '\n';
  }

 private:
  char* out_;
};

// What a set's lines take besides its name, with room to spare: twelve labels, the values
// (an angle that does not fit its field is written as "%" and its number) and the line ends.
constexpr std::size_t kSetTextBesidesName = 640;

}  // namespace

void AppendAmsatText(std::string& text, std::string_view name_line, std::string_view line1, std::string_view line2) {
  // Lines of full width are read where they are; others are fitted first.
  std::string fitted1, fitted2;
  if (line1.size() != static_cast<std::size_t>(kLineWidth)) line1 = fitted1 = FitWidth(line1, kLineWidth);
  if (line2.size() != static_cast<std::size_t>(kLineWidth)) line2 = fitted2 = FitWidth(line2, kLineWidth);
  const std::size_t name_end = name_line.find_last_not_of(' ');
  const std::string_view name = name_line.substr(0, name_end == std::string_view::npos ? 0 : name_end + 1);

  const std::size_t at = text.size();
  text.resize(at + name.size() + kSetTextBesidesName);
  LineWriter out(text.data() + at);
  out.Label<0>();
  out.Text(name);
  out.LineEnd();
  out.Label<1>();
  out.Columns<5>(line1, 3);
  out.LineEnd();
  out.Label<2>();
  out.Columns<14>(line1, 19);
  out.LineEnd();
  out.Label<3>();
  out.Columns<3>(line1, 66);
  out.LineEnd();
  out.Label<4>();
  out.Angle(line2, 9);
  out.LineEnd();
  out.Label<5>();
  out.Angle(line2, 18);
  out.LineEnd();
  out.Label<6>();
  out.Text("0.");
  out.Columns<7>(line2, 27);
  out.LineEnd();
  out.Label<7>();
  out.Angle(line2, 35);
  out.LineEnd();
  out.Label<8>();
  out.Angle(line2, 44);
  out.LineEnd();
  out.Label<9>();
  out.Columns<11>(line2, 53);
  out.Text(" rev/day");
  out.LineEnd();
  out.Label<10>();
  out.Columns<10>(line1, 34);
  out.Text(" rev/day^2");
  out.LineEnd();
  out.Label<11>();
  out.Columns<5>(line2, 64);
  out.LineEnd();
  out.LineEnd();  // the empty line that ends the set
  text.resize(static_cast<std::size_t>(out.end() - text.data()));
}

std::vector<std::string> AmsatLines(std::string_view name_line, std::string_view line1, std::string_view line2) {
  std::string text;
  AppendAmsatText(text, name_line, line1, line2);
  std::vector<std::string> lines;
  lines.reserve(kAmsatFieldCount + 1);
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = text.find("\r\n", from);
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

}  // namespace quarvo
