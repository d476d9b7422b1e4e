#include "editor/paper_pages.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/field_texts.h"
#include "editor/derived_lines.h"
#include "files/printer.h"
#include "services/product.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr char kFormFeed = '\f';

// A page: the header line and a dash line, three sets, the filler lines and the page line.
constexpr int kSetsPerPage = 3;
constexpr std::string_view kHeaderInputFile = "         Input File: ";  // after the title
constexpr int kHeaderDateGap = 14;                                      // blanks before the date
constexpr int kDashWidth = 78;
constexpr int kPageLineIndent = 35;
constexpr std::string_view kPageLabel = "Page -";
// The filler lines that end a page with one or two sets (a full page has none), so that
// the page line stands where it stands on a full page.
constexpr int kFillers[kSetsPerPage + 1] = {0, 36, 17, 0};

// A set: its name with the set number at column 50, its two lines, and its fields under
// their labels with the derived values from column 40.
constexpr int kSetNumberTab = 50;
constexpr std::string_view kSetNumberLabel = "Element Set #: ";
constexpr int kValueColumn = 40;

// The printed labels are the detail screen's three columns further left, a blank after the
// colon: "     Satellite: ".
constexpr std::size_t kLabelShift = 3;
constexpr bool LabelsCanShift() {
  for (std::string_view label : kFieldLabels) {
    if (label.substr(0, kLabelShift) != "   ") return false;
  }
  return true;
}
static_assert(LabelsCanShift());
std::string PrintedLabel(std::string_view label) { return std::string(label.substr(kLabelShift)) + " "; }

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

std::string DashLine() { return std::string(kDashWidth, '-'); }

}  // namespace

std::string PrintedSetText(const PrintedSet& set, bool third) {
  PrintText out;
  out.EndLine();
  out << FitWidth(set.working.name, kNameWidth);
  out.Tab(kSetNumberTab) << kSetNumberLabel << PlainNumber(set.number);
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
    out << PrintedLabel(kFieldLabels[i]) << fields[i];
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
  text += Blanks(kPageLineIndent) + std::string(kPageLabel) + PlainNumber(page_) + kLineEnd;
  text += kFormFeed;
  ++page_;
  const bool sent = printer_.Send(text);
  return printer_.EndPage() && sent;
}

bool PaperPages::PrintElementSet(const PrintedSet& set) {
  ++sets_on_page_;
  if (sets_on_page_ > kSetsPerPage) {
    sets_on_page_ = 1;
    if (!EndPage(0)) {
      sets_on_page_ = 0;
      return false;
    }
  }
  if (sets_on_page_ == 1) {
    const std::string header = std::string(kProductTitle) + std::string(kHeaderInputFile) + set.input_file +
                               Blanks(kHeaderDateGap) + set.today + kLineEnd;
    if (!printer_.Send(header)) {
      sets_on_page_ = 0;
      return false;
    }
    printer_.Send(DashLine() + kLineEnd);
  }
  printer_.Send(PrintedSetText(set, sets_on_page_ == kSetsPerPage));
  return true;
}

bool PaperPages::FinishPaperPage() {
  if (sets_on_page_ <= 0) return true;
  const int fillers = kFillers[sets_on_page_];
  sets_on_page_ = 0;
  return EndPage(fillers);
}

}  // namespace quarvo
