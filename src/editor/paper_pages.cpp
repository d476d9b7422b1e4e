#include "editor/paper_pages.h"

#include "platform/printer.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr char kFormFeed = '\f';
constexpr int kValueColumn = 40;  // the derived values stand from this column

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
  const std::string_view l1 = set.entry.line1;
  const std::string_view l2 = set.entry.line2;
  const OrbitValues orbit = SetOrbit(l2);
  const EpochTime epoch = SetEpochTime(l1);
  const double age = ElementSetAge(l1, set.reference.epoch);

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
  out << "     Satellite: " << FitWidth(set.entry.name, kNameWidth);
  out.Tab(kValueColumn) << "           Derived Values            ";
  out.EndLine();
  out << "Catalog Number: " << Columns(l1, 3, 7);
  out.Tab(kValueColumn) << std::string(37, '-');
  out.EndLine();
  out << "    Epoch Time: " << Columns(l1, 19, 32);
  out.Tab(kValueColumn) << " Reference Time: " << set.reference.time;
  out.EndLine();
  out << "   Element Set: " << Columns(l1, 66, 68);
  out.Tab(kValueColumn) << " Reference Epochday: " << set.reference.epoch;
  out.EndLine();
  out << "   Inclination: " << Columns(l2, 9, 16);
  out.Tab(kValueColumn) << " Elem. Set Age: " << FormatUsing("#####.####", age) << " days old   ";
  out.EndLine();
  out << "    RA of Node: " << Columns(l2, 18, 25);
  out.EndLine();
  out << "  Eccentricity: "
      << "." << Columns(l2, 27, 33);
  out.Tab(kValueColumn) << " EpochTime: " << epoch.month << "-" << epoch.day << "-" << epoch.year << " " << epoch.hours
                        << ":" << epoch.minutes << ":" << FormatUsing("\\       \\", epoch.seconds);
  out.EndLine();
  // A mean motion of 0 gives no orbit: the check message stands in its place.
  out << "Arg of Perigee: " << Columns(l2, 35, 42);
  out.Tab(kValueColumn);
  if (orbit.HasPeriod()) {
    out << " Perigee Altitude: " << FormatUsing("######", orbit.PerigeeAltitude()) << " kilometers ";
  } else {
    out << " Chk ElSet - A Value was either";
  }
  out.EndLine();
  out << "  Mean Anomaly: " << Columns(l2, 44, 51);
  out.Tab(kValueColumn);
  if (orbit.HasPeriod()) {
    out << " Apogee  Altitude: " << FormatUsing("######", orbit.ApogeeAltitude()) << " kilometers ";
  } else {
    out << " equal to zero or nonexistant";
  }
  out.EndLine();
  out << "   Mean Motion: " << Columns(l2, 53, 63);
  if (orbit.HasPeriod()) {
    out.Tab(kValueColumn) << " Orbit Period: " << FormatUsing("##", orbit.period_hours()) << " hr "
                          << FormatUsing("##", orbit.period_minutes()) << " min "
                          << FormatUsing("##.#", orbit.period_seconds()) << " sec ";
  }
  out.EndLine();
  out << "    Decay rate: " << Columns(l1, 34, 43);
  out.EndLine();
  out << "   Epoch Orbit: " << Columns(l2, 64, 68);
  if (orbit.HasPeriod()) {
    out.Tab(kValueColumn) << " Est. Age: " << FormatUsing("###", orbit.age_years()) << " years "
                          << FormatUsing("###", orbit.age_days()) << " days ";
  }
  out.EndLine();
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
