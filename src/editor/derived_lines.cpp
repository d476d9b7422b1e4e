#include "editor/derived_lines.h"

#include <string_view>

#include "text/cp437.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr int kBlockWidth = 37;

// What the two media say differently.
struct Wording {
  char rule;                        // the rule under the heading
  std::string_view after_time;      // behind the reference time
  std::string_view after_epochday;  // behind the reference epochday
  bool says_age_out_of_range;       // an age out of range is said so rather than shown
  std::string_view after_age;       // behind "days old"
  std::string_view after_epoch;     // behind the epoch time
  bool zero_eccentricity_is_no_orbit;
  std::string_view before_check;  // in front of the two lines that stand for a missing orbit
  std::string_view years_format;  // of the estimated age in orbit
  std::string_view after_days;    // behind its days
  int empty_row_blanks;           // the rows without a value: blanks that clear them, or none
};

constexpr Wording kScreen{cp437::kHorizontal, " ", "  ", true, "  ", " ", true, "", "##", "         ", kBlockWidth};
constexpr Wording kPaper{'-', "", "", false, "   ", "", false, " ", "###", " ", 0};

}  // namespace

std::array<std::string, 12> DerivedLines(const ElementSet& set, const ReferenceTexts& reference, DerivedMedium medium) {
  const Wording& w = medium == DerivedMedium::kScreen ? kScreen : kPaper;
  std::array<std::string, 12> lines;
  lines[0] = "           Derived Values            ";
  lines[1] = std::string(kBlockWidth, w.rule);
  lines[2] = " Reference Time: " + reference.time + std::string(w.after_time);
  lines[3] = " Reference Epochday: " + reference.epoch + std::string(w.after_epochday);

  const double age = ElementSetAge(set.line1, reference.epoch);
  lines[4] = w.says_age_out_of_range && !AgeInRange(age)
                 ? "     Elapsed time out of Range       "
                 : " Elem. Set Age: " + FormatUsing("#####.####", age) + " days old" + std::string(w.after_age);
  lines[5] = Blanks(w.empty_row_blanks);

  const EpochTime epoch = SetEpochTime(set.line1);
  lines[6] = " EpochTime: " + epoch.month + "-" + epoch.day + "-" + epoch.year + " " + epoch.hours + ":" +
             epoch.minutes + ":" + FormatUsing("\\       \\", epoch.seconds) + std::string(w.after_epoch);

  const OrbitValues orbit = SetOrbit(set.line2);
  const bool no_orbit = !orbit.HasPeriod() || (w.zero_eccentricity_is_no_orbit && orbit.eccentricity == 0);
  if (no_orbit) {
    lines[7] = std::string(w.before_check) + "Chk ElSet - A Value was either";
    lines[8] = std::string(w.before_check) + "equal to zero or nonexistant";
  } else {
    lines[7] = " Perigee Altitude: " + FormatUsing("######", orbit.PerigeeAltitude()) + " kilometers ";
    lines[8] = " Apogee  Altitude: " + FormatUsing("######", orbit.ApogeeAltitude()) + " kilometers ";
  }
  // Without a mean motion there is neither a period nor an age in orbit.
  if (orbit.HasPeriod()) {
    lines[9] = " Orbit Period: " + FormatUsing("##", orbit.period_hours()) + " hr " +
               FormatUsing("##", orbit.period_minutes()) + " min " + FormatUsing("##.#", orbit.period_seconds()) +
               " sec ";
    lines[11] = " Est. Age: " + FormatUsing(w.years_format, orbit.age_years()) + " years " +
                FormatUsing("###", orbit.age_days()) + " days" + std::string(w.after_days);
  }
  lines[10] = Blanks(w.empty_row_blanks);
  return lines;
}

}  // namespace quarvo
