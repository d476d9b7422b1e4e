#include "editor/paper_pages.h"

#include <array>
#include <string_view>

#include "core/field_texts.h"
#include "editor/derived_lines.h"
#include "platform/printer.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr char kFormFeed = '\f';
constexpr int kValueColumn = 40;  // the derived values stand from this column

// The labels of the fields, one line each, the name first.
constexpr std::array<std::string_view, 12> kLabels{
    "     Satellite: ", "Catalog Number: ", "    Epoch Time: ", "   Element Set: ",
    "   Inclination: ", "    RA of Node: ", "  Eccentricity: ", "Arg of Perigee: ",
    "  Mean Anomaly: ", "   Mean Motion: ", "    Decay rate: ", "   Epoch Orbit: ",
};

// Printed text line by line, with tab stops: tabbing to column c fills the line with blanks
// up to column c, or, when the line already reaches past column c - 1, ends it and starts
// the next with c - 1 blanks.
class PrintText {
 public:
  PrintText& operator<<(std::string_view text) {
    line_ += text;
    return *this;
  }
  PrintText& Tab(int column) {
    const std::size_t before = static_cast<std::size_t>(column - 1);
    if (line_.size() > before) {
      EndLine();
      line_ = Blanks(column - 1);
    } else {
      line_.resize(before, ' ');
    }
    return *this;
  }
  PrintText& EndLine() {
    text_ += line_;
    text_ += kLineEnd;
    line_.clear();
    return *this;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  std::string line_;
};

std::string DashLine() { return std::string(78, '-'); }

}  // namespace

std::string PrintedSetText(const PrintedSet& set, bool third) {
  PrintText out;
  out.EndLine();
  out << FitWidth(set.working.name, kNameWidth);
  out.Tab(50) << "Element Set #: " << PlainNumber(set.number);
  out.EndLine();
  out << FitWidth(set.working.line1, kLineWidth);
  out.EndLine();
  out << FitWidth(set.working.line2, kLineWidth);
  out.EndLine();
  out.EndLine();
  // The fields of the table entry under their labels, each with its derived value beside it.
  const std::array<std::string, 12> fields = FieldTexts(set.entry);
  const std::array<std::string, 12> derived = DerivedLines(set.entry, set.reference, DerivedMedium::kPaper);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    out << kLabels[i] << fields[i];
    if (!derived[i].empty()) out.Tab(kValueColumn) << derived[i];
    out.EndLine();
  }
  if (!third) {
    out.EndLine();
    out << DashLine();
    out.EndLine();
  }
  return out.Take();
}

bool PaperPages::EndPage(int filler_lines) {
  std::string text;
  for (int i = 0; i < filler_lines + 2; ++i) text += kLineEnd;
  text += Blanks(35) + "Page -" + PlainNumber(page_) + kLineEnd;
  text += kFormFeed;
  ++page_;
  const bool sent = printer_.Send(text);
  return printer_.EndPage() && sent;
}

bool PaperPages::PrintElementSet(const PrintedSet& set) {
  ++sets_on_page_;
  if (sets_on_page_ == 4) {
    sets_on_page_ = 1;
    if (!EndPage(0)) {
      sets_on_page_ = 0;
      return false;
    }
  }
  if (sets_on_page_ == 1) {
    const std::string header = "Quarvo 1.8         Input File: " + set.input_file + Blanks(14) + set.today + kLineEnd;
    if (!printer_.Send(header)) {
      sets_on_page_ = 0;
      return false;
    }
    printer_.Send(DashLine() + kLineEnd);
  }
  printer_.Send(PrintedSetText(set, sets_on_page_ == 3));
  return true;
}

bool PaperPages::FinishPaperPage() {
  if (sets_on_page_ <= 0) return true;
  static constexpr int kFillers[4] = {0, 36, 17, 0};
  const int fillers = kFillers[sets_on_page_];
  sets_on_page_ = 0;
  return EndPage(fillers);
}

}  // namespace quarvo
