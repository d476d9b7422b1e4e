#include "core/set_format.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cassert>
#include <cstdint>
#include <cstring>

#include "core/element_columns.h"
#include "core/element_set.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Position 0 is valid even in an empty line, so substr cannot throw; a line shorter than `start`
// compares unequal.
bool StartsWith(std::string_view line, std::string_view start) { return line.substr(0, start.size()) == start; }

template <std::size_t N>
bool PointsAt(std::string_view line, const int (&columns)[N]) {
  for (int col : columns) {
    if (Column(line, col) != '.') return false;
  }
  return true;
}

bool Line1Points(std::string_view line1) { return PointsAt(line1, nasa::kLine1Points); }
bool Line2Points(std::string_view line2) { return PointsAt(line2, nasa::kLine2Points); }

bool HasCatalogDigit(std::string_view line) { return IsDigit(Column(line, nasa::kCatalogDigitColumn)); }

bool IsFullLength(std::string_view line) { return line.size() == static_cast<std::size_t>(kLineWidth); }

}  // namespace

bool Line1Start(std::string_view line) {
  char classification = Column(line, nasa::kClassification.first);
  return StartsWith(line, nasa::kLine1Start) && HasCatalogDigit(line) &&
         (classification == 'U' || classification == 'u');
}

bool Line1(std::string_view line) { return Line1Start(line) && IsFullLength(line); }

bool Line2Start(std::string_view line) {
  return StartsWith(line, nasa::kLine2Start) && HasCatalogDigit(line) &&
         Column(line, nasa::kInclination.point_column()) == '.' && Column(line, nasa::kRaOfNode.point_column()) == '.';
}

bool Line2(std::string_view line) { return Line2Start(line) && IsFullLength(line); }

// A small "u" fails here though Line1Start takes it; the repair writes data lines in capitals, so
// such a set can pass afterwards.
bool HasSetFormat(std::string_view line1, std::string_view line2) {
  return StartsWith(line1, nasa::kLine1Start) && HasCatalogDigit(line1) &&
         Column(line1, nasa::kClassification.first) == 'U' && Line1Points(line1) && Line2Points(line2);
}

bool PassesQuickCheck(std::string_view line1, std::string_view line2) {
  return HasSetFormat(line1, line2) && IsFullLength(line1);
}

bool AreInLine(std::string_view line1, std::string_view line2) {
  if (!StartsWith(line1, nasa::kLine1Start) || !StartsWith(line2, nasa::kLine2Start)) return false;
  // Both numbers in full, as nearly every set has them: one compare of the five columns.
  constexpr std::size_t kNumberEnd = nasa::kCatalogNumber.offset() + nasa::kCatalogNumber.width;
  if (line1.size() >= kNumberEnd && line2.size() >= kNumberEnd) {
    return FieldOf(line1, nasa::kCatalogNumber) == FieldOf(line2, nasa::kLine2CatalogNumber);
  }
  // A short line is compared with blanks for its missing columns: "1 123" and "2 123  " agree.
  for (int i = 0; i < nasa::kCatalogNumber.width; ++i) {
    if (Column(line1, nasa::kCatalogNumber.first + i) != Column(line2, nasa::kLine2CatalogNumber.first + i))
      return false;
  }
  return true;
}

bool IsPlaceableSet(std::string_view line1, std::string_view line2) {
  if (!(Line1(line1) && Line1Points(line1) && Line2Points(line2) && AreInLine(line1, line2) && IsFullLength(line2)))
    return false;
  // The repair writes the data lines in capitals: a small "u" as the classification is
  // checked as the "U" it becomes.
  if (Column(line1, nasa::kClassification.first) != 'u') return !CheckSetFormat(line1, line2);
  std::string upper(line1);
  upper[nasa::kClassification.offset()] = 'U';
  return !CheckSetFormat(upper, line2);
}

}  // namespace quarvo

namespace quarvo {

namespace {

// What a column of a data line holds in the two-line format.
enum class ColumnKind : char {
  kBlank,         // a separator between fields
  kExact,         // one character: the line's number, the blank after it, the classification
  kText,          // any printable character: the international designator
  kPoint,         // the decimal point of a field
  kSign,          // " ", "+" or "-"
  kDigit,         // "0" to "9"
  kNumberFirst,   // the first column of a right-justified number: a digit or a blank
  kNumber,        // a later column of it: a digit, or a blank where only blanks stand before
  kCatalogFirst,  // the first catalog-number column: also the letter of the Alpha-5 form
  kCheckDigit,    // any printable character: the correction writes the digit there
};

struct ColumnRule {
  ColumnKind kind = ColumnKind::kBlank;
  char exact = ' ';
};

// The rules of the 69 columns of one data line, set field by field from the columns of
// element_columns.h; every column no field covers is a separator blank.
class LineLayout {
 public:
  constexpr void Exact(std::string_view text, int first) {
    for (std::size_t i = 0; i < text.size(); ++i) At(first + static_cast<int>(i)) = {ColumnKind::kExact, text[i]};
  }
  constexpr void Kind(int first, int last, ColumnKind kind) {
    for (int col = first; col <= last; ++col) At(col) = {kind, ' '};
  }
  // Digits with blanks allowed in front of them; the last column a digit.
  constexpr void Number(LineField field) {
    Kind(field.first, field.last(), ColumnKind::kNumber);
    At(field.first).kind = ColumnKind::kNumberFirst;
    At(field.last()).kind = ColumnKind::kDigit;
  }
  constexpr void Digits(LineField field) { Kind(field.first, field.last(), ColumnKind::kDigit); }
  // A whole number, its point and its decimals ("51.6416", " 15.54225995").
  constexpr void Decimal(LineField field) {
    Number(BeforePoint(field));
    Kind(field.point_column(), field.point_column(), ColumnKind::kPoint);
    Digits(Trailing(FromPoint(field), field.width - field.point));
  }
  // A sign, the point and the decimals: the first derivative (" .00002182", "-.00000031").
  constexpr void SignedFraction(LineField field) {
    Kind(field.first, field.first, ColumnKind::kSign);
    Kind(field.point_column(), field.point_column(), ColumnKind::kPoint);
    Digits(Trailing(field, field.last() - field.point_column()));
  }
  // A sign, five digits with the point assumed in front, the exponent's sign and digit
  // (" 00000-0", "-11606-4").
  constexpr void Exponential(LineField field) {
    Kind(field.first, field.first, ColumnKind::kSign);
    Kind(field.first + 1, field.last() - 2, ColumnKind::kDigit);
    Kind(field.last() - 1, field.last() - 1, ColumnKind::kSign);
    Kind(field.last(), field.last(), ColumnKind::kDigit);
  }
  constexpr void Catalog(LineField field) {
    Number(field);
    At(field.first).kind = ColumnKind::kCatalogFirst;
  }
  constexpr const ColumnRule& operator[](int col) const { return rules_[col - 1]; }

 private:
  constexpr ColumnRule& At(int col) { return rules_[col - 1]; }
  ColumnRule rules_[kLineWidth] = {};
};

constexpr LineLayout Line1Layout() {
  LineLayout layout;
  layout.Exact(nasa::kLine1Start, 1);
  layout.Catalog(nasa::kCatalogNumber);
  layout.Exact("U", nasa::kClassification.first);
  layout.Kind(nasa::kDesignator.first, nasa::kDesignator.last(), ColumnKind::kText);
  layout.Digits(nasa::kEpochYear);
  layout.Decimal(nasa::kEpochDay);
  layout.SignedFraction(nasa::kFirstDerivative);
  layout.Exponential(nasa::kSecondDerivative);
  layout.Exponential(nasa::kDragTerm);
  layout.Digits(nasa::kEphemerisType);
  layout.Number(nasa::kElementSetNumber);
  layout.Kind(nasa::kCheckDigitColumn, nasa::kCheckDigitColumn, ColumnKind::kCheckDigit);
  return layout;
}

constexpr LineLayout Line2Layout() {
  LineLayout layout;
  layout.Exact(nasa::kLine2Start, 1);
  layout.Catalog(nasa::kLine2CatalogNumber);
  layout.Decimal(nasa::kInclination);
  layout.Decimal(nasa::kRaOfNode);
  layout.Digits(nasa::kEccentricity);
  layout.Decimal(nasa::kArgOfPerigee);
  layout.Decimal(nasa::kMeanAnomaly);
  layout.Decimal(nasa::kMeanMotion);
  layout.Number(nasa::kRevolutionNumber);
  layout.Kind(nasa::kCheckDigitColumn, nasa::kCheckDigitColumn, ColumnKind::kCheckDigit);
  return layout;
}

constexpr LineLayout kLine1Layout = Line1Layout();
constexpr LineLayout kLine2Layout = Line2Layout();

bool IsPrinting(char c) { return c >= ' ' && c <= '~'; }
bool IsAlpha5Letter(char c) { return c >= 'A' && c <= 'Z' && c != 'I' && c != 'O'; }

// A plus sign where a blank belongs is the old files' way of writing the blank: the check
// digit counts it as the plus sign's value, and the plus-sign stripping makes it a blank.
bool IsBlank(char c) { return c == ' ' || c == '+'; }

// Whether `c` may stand in a column of the rule, `before` being the character in front of it.
bool Fits(const ColumnRule& rule, char c, char before) {
  if (c == '+' && rule.kind != ColumnKind::kExact && rule.kind != ColumnKind::kText && Fits(rule, ' ', before))
    return true;
  switch (rule.kind) {
    case ColumnKind::kBlank: return c == ' ';
    case ColumnKind::kExact: return c == rule.exact;
    case ColumnKind::kText:
    case ColumnKind::kCheckDigit: return IsPrinting(c);
    case ColumnKind::kPoint: return c == '.';
    case ColumnKind::kSign: return c == ' ' || c == '+' || c == '-';
    case ColumnKind::kDigit: return IsDigit(c);
    case ColumnKind::kNumberFirst: return IsDigit(c) || c == ' ';
    case ColumnKind::kNumber: return IsDigit(c) || (c == ' ' && IsBlank(before));
    case ColumnKind::kCatalogFirst: return IsDigit(c) || c == ' ' || IsAlpha5Letter(c);
  }
  return false;
}

std::string_view Wanted(const ColumnRule& rule) {
  switch (rule.kind) {
    case ColumnKind::kBlank: return "a blank";
    case ColumnKind::kExact: return rule.exact == ' ' ? "a blank" : rule.exact == 'U' ? "\"U\"" : "the line's number";
    case ColumnKind::kText:
    case ColumnKind::kCheckDigit: return "a printing character";
    case ColumnKind::kPoint: return "a point";
    case ColumnKind::kSign: return "a sign";
    case ColumnKind::kDigit:
    case ColumnKind::kNumber:
    case ColumnKind::kNumberFirst:
    case ColumnKind::kCatalogFirst: return "a digit";
  }
  return "";
}

// How a character is shown in the log: a printing one quoted, NUL and other bytes by name.
std::string Shown(char c) {
  if (c == '\0') return "NUL";
  if (IsPrinting(c)) return std::string("\"") + c + "\"";
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

constexpr std::string_view kFullLength = "69 columns";

#if defined(__SSE2__)
// The columns of a layout as masks of the sixteen columns each look at the line takes (bit
// i for column start + i + 1): which take a digit, a blank (or the plus sign that stands for
// one), a blank only after a blank, a minus sign, a point, any printing character, an Alpha-5
// letter, or one exact character (`exact`). The last look ends at column 69; its columns
// that the look before it has taken already take anything (`done`).
struct ColumnMasks {
  static constexpr int kLooks = 5;
  static constexpr int kStart[kLooks] = {0, 16, 32, 48, kLineWidth - 16};
  std::uint16_t digit[kLooks] = {}, blank[kLooks] = {}, blank_after_blank[kLooks] = {}, minus[kLooks] = {},
                point[kLooks] = {}, printing[kLooks] = {}, alpha5[kLooks] = {}, exact_columns[kLooks] = {},
                done[kLooks] = {};
  alignas(16) char exact[kLooks][16] = {};
};

constexpr ColumnMasks MasksOf(const LineLayout& layout) {
  ColumnMasks masks;
  for (int k = 0; k < ColumnMasks::kLooks; ++k) {
    for (int i = 0; i < 16; ++i) {
      const int col = ColumnMasks::kStart[k] + i + 1;
      const auto bit = static_cast<std::uint16_t>(1u << i);
      if (k > 0 && col <= ColumnMasks::kStart[k - 1] + 16) {
        masks.done[k] |= bit;
        continue;
      }
      const ColumnRule& rule = layout[col];
      switch (rule.kind) {
        case ColumnKind::kBlank: masks.blank[k] |= bit; break;
        case ColumnKind::kExact:
          masks.exact_columns[k] |= bit;
          masks.exact[k][i] = rule.exact;
          break;
        case ColumnKind::kText:
        case ColumnKind::kCheckDigit: masks.printing[k] |= bit; break;
        case ColumnKind::kPoint: masks.point[k] |= bit; break;
        case ColumnKind::kSign:
          masks.blank[k] |= bit;
          masks.minus[k] |= bit;
          break;
        case ColumnKind::kDigit: masks.digit[k] |= bit; break;
        case ColumnKind::kNumberFirst:
          masks.digit[k] |= bit;
          masks.blank[k] |= bit;
          break;
        case ColumnKind::kNumber:
          masks.digit[k] |= bit;
          masks.blank_after_blank[k] |= bit;
          break;
        case ColumnKind::kCatalogFirst:
          masks.digit[k] |= bit;
          masks.blank[k] |= bit;
          masks.alpha5[k] |= bit;
          break;
      }
    }
  }
  return masks;
}

unsigned Bits(__m128i set) { return static_cast<unsigned>(_mm_movemask_epi8(set)); }
unsigned Equal(__m128i v, char c) { return Bits(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))); }
unsigned Between(__m128i v, char low, char high) {
  return Bits(_mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(low - 1))),
                            _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(high + 1)), v)));
}

// Whether a line of exactly 69 columns fits its layout in every column, as Fits tells it
// column by column, sixteen columns at a look.
template <const ColumnMasks& masks>
bool FitsWhole(std::string_view line) {
  if (line.size() != static_cast<std::size_t>(kLineWidth)) return false;
  unsigned before_blank = 1;  // the column before the first counts as a blank
  unsigned last_blankish = 0;
#pragma GCC unroll 5
  for (int k = 0; k < ColumnMasks::kLooks; ++k) {
    const int start = ColumnMasks::kStart[k];
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + start));
    const unsigned blankish = Equal(v, ' ') | Equal(v, '+');
    if (k > 0) before_blank = (last_blankish >> (start - 1 - ColumnMasks::kStart[k - 1])) & 1u;
    last_blankish = blankish;
    const unsigned after_blank = ((blankish << 1) | before_blank) & 0xFFFFu;
    unsigned fits = (Between(v, '0', '9') & masks.digit[k]) | (blankish & masks.blank[k]) |
                    (blankish & after_blank & masks.blank_after_blank[k]) | masks.done[k];
    if (masks.minus[k] != 0) fits |= Equal(v, '-') & masks.minus[k];
    if (masks.point[k] != 0) fits |= Equal(v, '.') & masks.point[k];
    if (masks.printing[k] != 0) fits |= Between(v, ' ', '~') & masks.printing[k];
    if (masks.alpha5[k] != 0) fits |= Between(v, 'A', 'Z') & ~(Equal(v, 'I') | Equal(v, 'O')) & masks.alpha5[k];
    if (masks.exact_columns[k] != 0) {
      const __m128i exact = _mm_load_si128(reinterpret_cast<const __m128i*>(masks.exact[k]));
      fits |= Bits(_mm_cmpeq_epi8(v, exact)) & masks.exact_columns[k];
    }
    if (fits != 0xFFFFu) return false;
  }
  return true;
}
#endif

#if defined(__SSE2__)
constexpr ColumnMasks kLine1Masks = MasksOf(kLine1Layout);
constexpr ColumnMasks kLine2Masks = MasksOf(kLine2Layout);
#endif

// The column-by-column check: the fault of the first column that does not fit, if any.
std::optional<FormatFault> CheckColumns(int number, std::string_view line, const LineLayout& layout);

std::optional<FormatFault> CheckLine(int number, std::string_view line, const LineLayout& layout) {
#if defined(__SSE2__)
  // Most lines fit whole: they are told so sixteen columns at a time, and only a line that
  // does not is gone through column by column for its fault.
  const bool fits = &layout == &kLine1Layout ? FitsWhole<kLine1Masks>(line) : FitsWhole<kLine2Masks>(line);
  // The two checks judge every line alike (tried on every character in every column).
  assert(fits == (IsFullLength(line) && !CheckColumns(number, line, layout)));
  if (fits) return std::nullopt;
#endif
  return CheckColumns(number, line, layout);
}

std::optional<FormatFault> CheckColumns(int number, std::string_view line, const LineLayout& layout) {
  char before = ' ';
  for (int col = 1; col <= kLineWidth; ++col) {
    if (col > static_cast<int>(line.size())) {
      // A blank check digit trimmed away with the trailing blanks: the correction puts the
      // digit back.
      if (col == nasa::kCheckDigitColumn) break;
      return FormatFault{number, col, "the end of the line", kFullLength};
    }
    const char c = line[static_cast<std::size_t>(col - 1)];
    if (!Fits(layout[col], c, before)) return FormatFault{number, col, Shown(c), Wanted(layout[col])};
    before = c;
  }
  for (std::size_t i = kLineWidth; i < line.size(); ++i) {
    if (line[i] != ' ') return FormatFault{number, static_cast<int>(i) + 1, Shown(line[i]), kFullLength};
  }
  return std::nullopt;
}

}  // namespace

std::string FormatFault::Text() const {
  const std::string where = "line " + std::to_string(line) + " ";
  if (found == "the end of the line") return where + "ends after column " + std::to_string(column - 1);
  if (wanted == kFullLength)
    return where + "runs on past column 69 (" + found + " in column " + std::to_string(column) + ")";
  return where + "column " + std::to_string(column) + " holds " + found + " where " + std::string(wanted) + " belongs";
}

bool HasOrbitInDecimals(std::string_view line2) {
  for (const char c : FieldOf(line2, nasa::kMeanMotion)) {
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

std::optional<FormatFault> CheckSetFormat(std::string_view line1, std::string_view line2) {
  if (auto fault = CheckLine(1, line1, kLine1Layout)) return fault;
  if (auto fault = CheckLine(2, line2, kLine2Layout)) return fault;
  if (FieldOf(line1, nasa::kCatalogNumber) != FieldOf(line2, nasa::kLine2CatalogNumber)) {
    // Built by appending: a string made by + from a literal draws a false overlap warning of
    // gcc 12's optimiser.
    std::string found = "\"";
    found.append(FieldOf(line2, nasa::kLine2CatalogNumber)).push_back('"');
    return FormatFault{2, nasa::kLine2CatalogNumber.first, std::move(found), "line 1's catalog number"};
  }
  return std::nullopt;
}

}  // namespace quarvo
