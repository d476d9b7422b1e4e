#include "editor/derived_values.h"

#include <array>
#include <cmath>

#include "core/element_columns.h"
#include "core/epoch.h"
#include "core/field_texts.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The numbers of the orbit routine, as the element sets' own tradition has them.
constexpr double kPi = 3.1415926356;
// Widened from single precision, so it is not exactly 2/3; a double literal would shift the radii
// slightly.
constexpr double kTwoThirds = static_cast<double>(0.6666667f);
constexpr double kSemiMajorFactor = 331.25;  // kilometres per minute of period to the 2/3
constexpr double kNewtonLimit = static_cast<double>(0.0001f);
constexpr int kNewtonSteps = 20;
constexpr double kPerigeeTime = static_cast<double>(0.0001f);

// A number as text without blanks, "0" in front until it has two characters.
std::string TwoDigits(long long value) {
  // 0 to 99, the values of a date or a time, directly.
  if (value >= 0 && value <= 99) return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  std::string text = Trim(NumberText(value));
  return text.size() < 2 ? "0" + text : text;
}

double PeriodMinutes(double mean_motion) { return 1440.0 / mean_motion; }

}  // namespace

std::string UnblankedNumber(double value) {
  std::string out;
  for (char c : PlainDecimalText(value)) {
    // WithPlacesBeforePoint counts characters, so a blank left in here would pass for a digit's
    // place.
    if (c != ' ') out += c;
  }
  return out;
}

std::string WithPlacesBeforePoint(std::string text, int places, char fill) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos || static_cast<int>(point) >= places) return text;
  return std::string(static_cast<std::size_t>(places) - point, fill).append(text);
}

ReferenceTexts MakeReferenceTexts(const DateTime& local, float utc_offset) {
  const UtcMoment moment = ReferenceMoment(local, utc_offset);
  ReferenceTexts texts;
  std::string year = TwoDigits(moment.year);
  if (local.year / 100 == 19) year = "19" + year;
  texts.time = TwoDigits(moment.month) + "-" + TwoDigits(moment.day) + "-" + year + " " + TwoDigits(moment.hour) + ":" +
               TwoDigits(moment.minute) + ":" + TwoDigits(moment.second);

  // The day always fills three places before its point.
  const std::string day = WithPlacesBeforePoint(UnblankedNumber(moment.day_of_year), 3, ' ');
  // Year 18 and day 21.5 give "18 21.5"; the cut at 14 leaves the day three places, the point and
  // eight decimals.
  texts.epoch = Left(TwoDigits(moment.year) + day, 14);
  return texts;
}

double ElementSetAge(std::string_view line1, std::string_view reference_epoch) {
  const AgeEpoch epoch = ReadAgeEpoch(line1);
  // The reference epoch text has the epoch's form: the two-digit year, then the day.
  const double reference_year = ParseNumber(Mid(reference_epoch, 1, nasa::kEpochYear.width));
  const double reference_day = ParseNumber(Mid(reference_epoch, nasa::kEpochYear.width + 1, nasa::kEpochDay.width));

  // Reference year 18, day 21.5 against epoch year 17, day 360 gives 21.5 - 360 + 365 = 26.5 days.
  // The shifts of 9000 are so large that no difference between two days of a year brings the age
  // back into AgeInRange.
  const double years = reference_year - epoch.year;
  double shift = 0;
  if (years < -2) {
    shift = -9000;
  } else if (years > 15) {
    shift = 9000;
  } else {
    shift = 365 * years;
  }
  return reference_day - epoch.day + shift;
}

EpochTime SetEpochTime(std::string_view line1) {
  EpochTime time;
  const long long year = static_cast<long long>(ParseNumber(FieldOf(line1, nasa::kEpochYear)));
  time.year = TwoDigits(year);
  const int leap = year % 4 == 0 ? 1 : 0;

  // Only the day's fraction counts here: .53125 is 45900 seconds, so 12 hours leave 2700, 45
  // minutes leave 0, and the seconds become "00.0".
  double x = 86400.0 * ParseNumber(FieldOf(line1, FromPoint(nasa::kEpochDay)));
  const long long hours = Floor(x / 3600);
  x -= 3600.0 * static_cast<double>(hours);
  const long long minutes = Floor(x / 60);
  x -= 60.0 * static_cast<double>(minutes);
  time.hours = TwoDigits(hours);
  time.minutes = TwoDigits(minutes);
  // The seconds' text reads as 0 exactly when they are 0: sixteen digits of any other value
  // begin with a digit that is not 0.
  std::string seconds = x == 0 ? std::string("00.0") : WithPlacesBeforePoint(UnblankedNumber(x), 2, '0');
  time.seconds = seconds;

  // The month that holds the day of the year: each month's first day, the leap day counted
  // from March on.
  const long long day = ToInteger(ParseNumber(FieldOf(line1, BeforePoint(nasa::kEpochDay))));
  static constexpr std::array<int, 13> kFirstDay{1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 367};
  time.month = "??";
  time.day = "??";
  for (int m = 0; m < 12; ++m) {
    // The first day moves from March on, the last day already in February, which so gains its
    // 29th: day 60 is 02-29 in a leap year and 03-01 in others.
    const int first = kFirstDay[static_cast<std::size_t>(m)] + (m >= 2 ? leap : 0);
    const int last = kFirstDay[static_cast<std::size_t>(m) + 1] - 1 + (m >= 1 ? leap : 0);
    if (day >= first && day <= last) {
      time.month = TwoDigits(m + 1);
      time.day = TwoDigits(day - first + 1);
      break;
    }
  }
  return time;
}

// Solves Kepler's equation for the eccentric anomaly, turns that into the true anomaly and puts it
// into the ellipse equation. Needs a mean motion above 0 and an eccentricity from 0 to below 1.
double OrbitRadius(double mean_motion, double eccentricity, double t) {
  const double period = PeriodMinutes(mean_motion);
  // Kepler's third law: 16 revolutions a day make a period of 90 minutes and a semi-major axis of
  // about 6652 km.
  const double a = kSemiMajorFactor * std::pow(period, kTwoThirds);
  const double e = eccentricity;
  const double mean_anomaly = 2 * kPi * t / period;
  double anomaly = mean_anomaly;
  for (int step = 0; step < kNewtonSteps; ++step) {
    const double delta = (anomaly - mean_anomaly - e * std::sin(anomaly)) / (1 - e * std::cos(anomaly));
    // The step is applied before its size is tested, so the last small correction still counts.
    anomaly -= delta;
    if (std::fabs(delta) < kNewtonLimit) break;
  }
  // At apogee the half-angle tangent grows without bound, so close to pi the true anomaly is taken
  // as pi itself.
  double true_anomaly = kPi;
  if (std::fabs(anomaly - kPi) >= kNewtonLimit) {
    true_anomaly = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(anomaly / 2));
    if (true_anomaly < 0) true_anomaly += 2 * kPi;
  }
  return a * (1 - e * e) / (1 + e * std::cos(true_anomaly));
}

// Reads the values without checking them; HasPeriod has to hold before the altitudes or the period
// are asked for.
OrbitValues SetOrbit(std::string_view line2) {
  OrbitValues orbit;
  orbit.mean_motion = ParseNumber(FieldOf(line2, nasa::kMeanMotion));
  orbit.eccentricity = EccentricityOf(line2);
  orbit.revolution = ParseNumber(FieldOf(line2, nasa::kRevolutionNumber));
  return orbit;
}

long long OrbitValues::PerigeeAltitude() const {
  return ToInteger(OrbitRadius(mean_motion, eccentricity, kPerigeeTime) - kEarthRadius);
}

long long OrbitValues::ApogeeAltitude() const {
  // Half a period after perigee the mean anomaly is pi, which is apogee.
  return ToInteger(OrbitRadius(mean_motion, eccentricity, PeriodMinutes(mean_motion) / 2) - kEarthRadius);
}

// Works on the period in seconds: 16 revolutions a day give 5400, split into 1 hour, 30 minutes
// and 0 seconds. Minutes and seconds subtract the larger parts by calling these same methods, so
// the three parts stay consistent.
long long OrbitValues::period_hours() const { return Floor(86400.0 / mean_motion / 3600); }

long long OrbitValues::period_minutes() const {
  const double rest = 86400.0 / mean_motion - 3600.0 * static_cast<double>(period_hours());
  return Floor(rest / 60);
}

double OrbitValues::period_seconds() const {
  return 86400.0 / mean_motion - 3600.0 * static_cast<double>(period_hours()) -
         60.0 * static_cast<double>(period_minutes());
}

namespace {
// 1500 revolutions at 15 a day are 100 days; 0 revolutions still count as 1 day.
long long OrbitDays(double revolution, double mean_motion) {
  const long long days = Floor(revolution / mean_motion);
  return days < 1 ? 1 : days;
}
}  // namespace

long long OrbitValues::age_years() const {
  const long long days = OrbitDays(revolution, mean_motion);
  return days < 365 ? 0 : days / 365;
}

// Shares its day count with age_years: 800 days are 2 years and 70 days.
long long OrbitValues::age_days() const { return OrbitDays(revolution, mean_motion) - 365 * age_years(); }

}  // namespace quarvo
