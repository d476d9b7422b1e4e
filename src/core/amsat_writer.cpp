#include "core/amsat_writer.h"

#include <cstring>

#include "core/amsat_format.h"
#include "core/element_columns.h"
#include "core/element_set.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Every angle of line 2 has the inclination's shape: its whole degrees in front of the point,
// four decimals after it.
constexpr std::size_t kAngleWidth = nasa::kInclination.width;
constexpr std::size_t kAnglePoint = nasa::kInclination.point_offset();
static_assert(kAnglePoint == 3 && kAngleWidth == 8, "the angle columns are \"###.####\" as the AMSAT form shows them");
constexpr bool IsAngle(LineField field) {
  return field.line == 2 && static_cast<std::size_t>(field.width) == kAngleWidth && field.point_offset() == kAnglePoint;
}
static_assert(IsAngle(nasa::kRaOfNode) && IsAngle(nasa::kArgOfPerigee) && IsAngle(nasa::kMeanAnomaly));

// An angle column of the element form, "[blanks][digits].dddd", as "###.####" shows it: the
// whole degrees without leading zeros right-aligned in front of the point ("0" for none),
// the point and the four decimals. Reading such a column into a single and writing it back
// with four decimals gives back these very digits (a single holds them to well within half
// the last decimal), so they are taken as they stand. False for any other column.
bool AngleAsWritten(std::string_view column, char (&shown)[kAngleWidth]) {
  if (column.size() != kAngleWidth || column[kAnglePoint] != '.') return false;
  for (std::size_t i = kAnglePoint + 1; i < kAngleWidth; ++i) {
    if (!IsDigit(column[i])) return false;
  }
  std::size_t i = 0;
  while (i < kAnglePoint && column[i] == ' ') ++i;
  for (std::size_t k = i; k < kAnglePoint; ++k) {
    if (!IsDigit(column[k])) return false;
  }
  while (i < kAnglePoint && column[i] == '0') ++i;
  if (i == kAnglePoint) i = kAnglePoint - 1;  // no whole degrees: "0"
  std::memset(shown, ' ', kAnglePoint);
  std::memcpy(shown + i, column.data() + i, kAnglePoint - i);
  if (column[i] == ' ' || column[i] == '0') shown[kAnglePoint - 1] = '0';
  std::memcpy(shown + kAnglePoint, column.data() + kAnglePoint, kAngleWidth - kAnglePoint);
  return true;
}

// Puts the pieces of a set's lines one after another: the labels and the fields of the data
// lines in copies of fixed size, other text as long as it is.
class LineWriter {
 public:
  // `line1` and `line2` have all their columns.
  LineWriter(char* out, std::string_view line1, std::string_view line2) : out_(out), line1_(line1), line2_(line2) {}
  char* end() const { return out_; }

  template <std::size_t Field>
  void Label() {
    constexpr std::string_view label = kAmsatFields[Field].label;
    std::memcpy(out_, label.data(), label.size());
    out_ += label.size();
  }
  // A field's columns as they stand.
  template <LineField kField>
  void Columns() {
    std::memcpy(out_, At<kField>(), static_cast<std::size_t>(kField.width));
    out_ += kField.width;
  }
  void Text(std::string_view text) {
    if (!text.empty()) std::memcpy(out_, text.data(), text.size());
    out_ += text.size();
  }
  // An angle read as a number and written with four decimals, then " deg".
  template <LineField kField>
  void Angle() {
    static_assert(IsAngle(kField));
    const std::string_view column(At<kField>(), kAngleWidth);
    if (char shown[kAngleWidth]; AngleAsWritten(column, shown)) {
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
  // Where a field begins in its line.
  template <LineField kField>
  const char* At() const {
    return (kField.line == 1 ? line1_ : line2_).data() + kField.offset();
  }

  char* out_;
  std::string_view line1_;
  std::string_view line2_;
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
  LineWriter out(text.data() + at, line1, line2);
  out.Label<0>();
  out.Text(name);
  out.LineEnd();
  out.Label<1>();
  out.Columns<nasa::kCatalogNumber>();
  out.LineEnd();
  out.Label<2>();
  out.Columns<nasa::kEpoch>();
  out.LineEnd();
  out.Label<3>();
  out.Columns<nasa::kShownSetNumber>();
  out.LineEnd();
  out.Label<4>();
  out.Angle<nasa::kInclination>();
  out.LineEnd();
  out.Label<5>();
  out.Angle<nasa::kRaOfNode>();
  out.LineEnd();
  out.Label<6>();
  out.Text("0.");
  out.Columns<nasa::kEccentricity>();
  out.LineEnd();
  out.Label<7>();
  out.Angle<nasa::kArgOfPerigee>();
  out.LineEnd();
  out.Label<8>();
  out.Angle<nasa::kMeanAnomaly>();
  out.LineEnd();
  out.Label<9>();
  out.Columns<nasa::kMeanMotion>();
  out.Text(" rev/day");
  out.LineEnd();
  out.Label<10>();
  out.Columns<nasa::kFirstDerivative>();
  out.Text(" rev/day^2");
  out.LineEnd();
  out.Label<11>();
  out.Columns<nasa::kRevolutionNumber>();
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
