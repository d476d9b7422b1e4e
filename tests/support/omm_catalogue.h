/*
 * Cuts each set at fixed column positions into an ordered list of keywords and values, then writes
 * that list in one of three notations. OmmCatalogue calls Record once a set and goes by position
 * in the list: the index decides which JSON values are quoted and where the XML groups open and
 * close, so a change of order in Record must be matched there. Most values stay the text of their
 * columns, which keeps their digits free of rounding. The columns are not checked, so the lines
 * must be full-length data lines.
 */
#pragma once

// OMM texts of a catalogue of two-line sets, for tests and benchmarks that need many
// records: each set's fields taken from their columns and written as CelesTrak writes its
// CSV, JSON and XML (the record keywords in CelesTrak's order).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/harness.h"

namespace quarvo::testing {

namespace omm_catalogue {

inline std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of nothing but blanks has no first character to cut from and gives "".
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// " 29408-3" as "0.29408E-3".
inline std::string ExponentValue(std::string_view columns) {
  // The eight columns are sign, five digits, exponent sign and exponent digit. Only a minus is
  // carried over, so a blank and a plus read alike: "-11606-4" gives "-0.11606E-4" and " 00000+0"
  // gives "0.00000E0".
  const std::string sign = columns[0] == '-' ? "-" : "";
  return sign + "0." + std::string(columns.substr(1, 5)) + "E" + (columns[6] == '-' ? "-" : "") +
         std::string(columns.substr(7, 1));
}

// The epoch columns YYDDD.DDDDDDDD as an ISO-8601 time with microseconds.
inline std::string IsoEpoch(std::string_view columns) {
  const int yy = std::stoi(std::string(columns.substr(0, 2)));
  // Two-digit years turn at 57: 56 is 2056 and 57 is 1957.
  const int year = yy < 57 ? 2000 + yy : 1900 + yy;
  const double day = std::stod(std::string(columns.substr(2)));
  int whole = static_cast<int>(day);
  // The half rounds to the nearest microsecond. Eight decimals of a day are steps of 864
  // microseconds, so even .99999999 stays short of midnight and the hour cannot reach 24.
  long long micros = static_cast<long long>((day - whole) * 86400e6 + 0.5);
  const int lengths[] = {
      31, (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Days count from 1, so the loop stops while the rest still fits the month: day 60 of 2018
  // leaves 29 after January and 1 after February, which is 1 March, while in a leap year 29 stays
  // in February. The day must lie within the year, as the table has twelve months.
  int month = 0;
  while (whole > lengths[month]) whole -= lengths[month++];
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02lld:%02lld:%02lld.%06lld", year, month + 1, whole,
                micros / 3600000000LL, micros / 60000000LL % 60, micros / 1000000LL % 60, micros % 1000000LL);
  return text;
}

// The 17 keywords and values of the set of `name`, `line1`, `line2`.
inline std::vector<std::pair<std::string, std::string>> Record(const std::string& name, const std::string& line1,
                                                               const std::string& line2) {
  // The designator is padded with blanks, and its launch year turns at 57 like the epoch's:
  // "98067A" becomes "1998-067A". A blank designator makes stoi throw.
  const std::string designator = Trimmed(line1.substr(9, 8));
  const int launch = std::stoi(designator.substr(0, 2));
  const std::string object_id =
      std::to_string(launch < 57 ? 2000 + launch : 1900 + launch) + "-" + designator.substr(2);
  const std::string catalog = line1.substr(2, 5);
  // An Alpha-5 number begins with a letter and is kept as it stands; a plain one loses its leading
  // zeros, "00005" becoming "5".
  const std::string norad = catalog[0] >= 'A' ? catalog : std::to_string(std::stoi(catalog));
  // The eccentricity columns have no decimal point, so "0006703" becomes ".0006703". The first
  // derivative brings its own point and takes only a minus from column 34. Both can therefore
  // begin with a point, which the JSON form has to mend.
  return {{"OBJECT_NAME", Trimmed(name)},
          {"OBJECT_ID", object_id},
          {"EPOCH", IsoEpoch(line1.substr(18, 14))},
          {"MEAN_MOTION", Trimmed(line2.substr(52, 11))},
          {"ECCENTRICITY", "." + line2.substr(26, 7)},
          {"INCLINATION", Trimmed(line2.substr(8, 8))},
          {"RA_OF_ASC_NODE", Trimmed(line2.substr(17, 8))},
          {"ARG_OF_PERICENTER", Trimmed(line2.substr(34, 8))},
          {"MEAN_ANOMALY", Trimmed(line2.substr(43, 8))},
          {"EPHEMERIS_TYPE", line1.substr(62, 1)},
          {"CLASSIFICATION_TYPE", line1.substr(7, 1)},
          {"NORAD_CAT_ID", norad},
          {"ELEMENT_SET_NO", Trimmed(line1.substr(64, 4))},
          {"REV_AT_EPOCH", Trimmed(line2.substr(63, 5))},
          {"BSTAR", ExponentValue(line1.substr(53, 8))},
          {"MEAN_MOTION_DOT", (line1[33] == '-' ? "-" : "") + line1.substr(34, 9)},
          {"MEAN_MOTION_DDOT", ExponentValue(line1.substr(44, 8))}};
}

}  // namespace omm_catalogue

enum class OmmText { kCsv, kJson, kXml };

// The sets of `lines` (three lines a set) as one OMM file in `form`.
inline std::string OmmCatalogue(const std::vector<std::string>& lines, OmmText form) {
  std::string text;
  if (form == OmmText::kJson) text = "[";
  if (form == OmmText::kXml) text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ndm>\n";
  // Lines left over after the last full set of three are ignored. With no set at all the CSV is
  // empty, while JSON and XML still get their outer brackets or tags.
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
    const auto record = omm_catalogue::Record(lines[i], lines[i + 1], lines[i + 2]);
    if (form == OmmText::kCsv) {
      if (i == 0) {
        // The heading comes from the first record itself, so its columns match the values below
        // it.
        for (std::size_t k = 0; k < record.size(); ++k) text += (k ? "," : "") + record[k].first;
        text += "\r\n";
      }
      for (std::size_t k = 0; k < record.size(); ++k) {
        // A comma inside a value would otherwise split it into two fields.
        const bool quoted = record[k].second.find(',') != std::string::npos;
        text += (k ? "," : "") + (quoted ? "\"" + record[k].second + "\"" : record[k].second);
      }
      text += "\r\n";
    } else if (form == OmmText::kJson) {
      text += i ? ",{" : "{";
      for (std::size_t k = 0; k < record.size(); ++k) {
        // Names, designators, the epoch and the classification are strings; the rest numbers.
        const bool string = k < 3 || k == 10;
        std::string value = record[k].second;
        // A JSON number begins with a digit: ".0003462" is 0.0003462.
        if (!string && value[0] == '.') value.insert(0, "0");
        // The same for a negative number, where the zero goes in after the sign: "-.00001234"
        // becomes "-0.00001234".
        if (!string && value.rfind("-.", 0) == 0) value.insert(1, "0");
        text += (k ? ",\"" : "\"") + record[k].first + "\":" + (string ? "\"" + value + "\"" : value);
      }
      text += "}";
    } else {
      text +=
          "<omm id=\"CCSDS_OMM_VERS\" version=\"2.0\"><header><CREATION_DATE/><ORIGINATOR/></header><body>"
          "<segment><metadata>";
      for (std::size_t k = 0; k < record.size(); ++k) {
        // Index 2 is EPOCH, the first of the mean elements, and index 9 is EPHEMERIS_TYPE, the
        // first of the TLE parameters; each group's tags must be written before that value.
        if (k == 2)
          text += "<CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME></metadata><data><meanElements>";
        if (k == 9) text += "</meanElements><tleParameters>";
        std::string value = record[k].second;
        // The step of 5 passes over the inserted "&amp;", whose own ampersand would otherwise be
        // found and replaced again without end.
        for (std::size_t at = 0; (at = value.find('&', at)) != std::string::npos; at += 5)
          value.replace(at, 1, "&amp;");
        text += "<" + record[k].first + ">" + value + "</" + record[k].first + ">";
      }
      text += "</tleParameters></data></segment></body></omm>\n";
    }
  }
  if (form == OmmText::kJson) text += "]";
  if (form == OmmText::kXml) text += "</ndm>\n";
  return text;
}

}  // namespace quarvo::testing
