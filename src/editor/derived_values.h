#pragma once

#include <string>
#include <string_view>

#include "core/age_rule.h"
#include "screen/clock.h"

// The values the detail screen and the printed page derive from one element set: the
// reference moment, the age of the set, its epoch as a date and time, the perigee and apogee
// altitudes, the orbit period and the estimated age in orbit.
namespace quarvo {

// The reference moment in UTC as the detail screen shows it, computed when the screen is
// opened from the selector.
struct ReferenceTexts {
  std::string time;   // "01-21-18 12:00:00" (the year "1998"-style when the date is 19xx)
  std::string epoch;  // two-digit year and the day with its fraction, 14 characters at most
};
ReferenceTexts MakeReferenceTexts(const DateTime& local, float utc_offset);

// The age in days of a set against the reference epoch text: whole years between count 365
// days, up to 15 years back; two years ahead or less count back by 365 days a year; further
// ahead or back the age is put out of range on purpose.
double ElementSetAge(std::string_view line1, std::string_view reference_epoch);
// Ages the screen shows as a number; others are "Elapsed time out of Range".
inline bool AgeInRange(double age) { return age >= -1097 && age <= 5476; }

// The set's epoch as calendar date and time of day, each as text.
struct EpochTime {
  std::string month, day, year;  // two digits each ("??" for a day of the year no month holds)
  std::string hours, minutes;    // two digits each
  std::string seconds;           // "54.2", "00.0", "00.999648..." (to be cut to 9 characters)
};
EpochTime SetEpochTime(std::string_view line1);

// The orbit of a set from its mean motion and eccentricity.
struct OrbitValues {
  double mean_motion = 0;   // revolutions per day
  double eccentricity = 0;  // its digits behind the point they assume
  double revolution = 0;    // the revolution number at epoch

  // The altitudes and the period need a mean motion above 0.
  bool HasPeriod() const { return mean_motion > 0; }
  long long PerigeeAltitude() const;  // kilometres above the earth radius, rounded
  long long ApogeeAltitude() const;
  // The orbit period split into hours, minutes and seconds.
  long long period_hours() const;
  long long period_minutes() const;
  double period_seconds() const;
  // Revolutions at epoch over the mean motion, at least one day, as years of 365 days and days.
  long long age_years() const;
  long long age_days() const;
};
OrbitValues SetOrbit(std::string_view line2);

// Distance in kilometres from the earth's centre `t` minutes after perigee, by Kepler's
// equation (Newton steps until a step below 0.0001, at most 20).
double OrbitRadius(double mean_motion, double eccentricity, double t);

inline constexpr double kEarthRadius = 6371.0;

// A double as NumberText writes it, without blanks, and always in plain decimal form ("21.5",
// ".999648", ".07372800000302959"): these texts are cut to their width, where an exponent
// would be lost.
std::string UnblankedNumber(double value);
// `fill` characters put in front of a number's text so that `places` characters stand before
// its point (a text without a point is left as it is): " 21.5" and "  5.5" for 3 places with
// blanks, "05.5" and "00.25" for 2 places with zeros.
std::string WithPlacesBeforePoint(std::string text, int places, char fill);

}  // namespace quarvo
