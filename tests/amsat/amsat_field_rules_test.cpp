#include "amsat/amsat_field_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {
namespace {

struct Case {
  const char* value;
  const char* columns;
};

void ExpectRule(std::string (*rule)(std::string_view), std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(rule(c.value), c.columns) << "value \"" << c.value << "\"";
}

TEST(AmsatFieldRules, AnglesStandWithTheirPointInTheFourthPlace) {
  ExpectRule(AngleColumns, {
                               {"98.7654", " 98.7654"},
                               {"5.12", "  5.1200"},
                               {"123.4", "123.4000"},
                               {"98.76543", " 98.7654"},  // cut to the eight columns
                               {".5", "   .5"},           // the template's zeros follow
                               // A unit behind the number is not carried into the columns.
                               {"5.1 deg", "  5.1"},
                               {"101.6660 deg", "101.6660"},
                               // Whole degrees are degrees, not ten times as many.
                               {"98", " 98."},
                               {"", ""},
                           });
}

TEST(AmsatFieldRules, EccentricityLosesItsLeadingPointOrZeroPoint) {
  ExpectRule(EccentricityColumns, {
                                      {".0012345", "0012345"},
                                      {"0.0012345", "0012345"},
                                      {"0012345", "0012345"},
                                      {".6", "6000000"},
                                      {"0.6", "6000000"},
                                      {"", "0000000"},
                                  });
}

TEST(AmsatFieldRules, DecayRateFillsTheTenColumnsOfLine1) {
  ExpectRule(DecayRateColumns, {
                                   {"1.2345E-04", " .00012345"},
                                   {"-2.1E-05", "-.00002100"},
                                   {".0001234", " .00012340"},
                                   {"-.00012345", "-.00012345"},
                                   {"-.00000031 rev/day^2", "-.00000031"},
                                   {".00000070 rev/day^2", " .00000070"},
                                   {"1.2e-3", " .00120000"},  // any letter case, one exponent digit
                                   {"1.5E-01", " .15000000"},
                                   // The point stays in column 35, where readers look for it.
                                   {"-0.00000031", "-.00000031"},
                                   {"+0.0001", "+.00010000"},
                                   {"+1.2E-05", "+.00001200"},
                                   {"0.00012345", " .00012345"},  // the sign column blank
                                   {"0.00002489", " .00002489"},
                                   {"", ""},
                               });
}

TEST(AmsatFieldRules, WholeNumbersAreFilledToTheirWidths) {
  ExpectRule(CatalogColumns, {{"5", "00005"},
                              {"25544", "25544"},
                              {"7530 (AO-7)", "07530"},
                              {"", "00000"},
                              {"100000", "A0000"},
                              {"123456", "C3456"},
                              {"339999", "Z9999"}});
  ExpectRule(ElementSetColumns, {{"7", "007"}, {"99", "099"}, {"999", "999"}, {"1234", "123"}, {"", ""}});
  ExpectRule(RevolutionColumns, {{"12", "   12"}, {"97591", "97591"}, {"", ""}});
  ExpectRule(MeanMotionColumns, {{"1.00273791", " 1.00273791"}, {"12.53630761 rev/day", "12.53630761"}});
}

// A value the columns cannot carry makes the set an error of the conversion instead of
// another value in the columns.
TEST(AmsatFieldRules, ValuesThatAreNoNumberOrOutOfRangeOrTooWideAreNamed) {
  struct FaultCase {
    const char* (*fault)(std::string_view);
    const char* value;
    const char* why;  // nullptr: converted
  };
  const FaultCase cases[] = {
      {InclinationFault, "51.6416 deg", nullptr},
      {InclinationFault, "180", nullptr},
      {InclinationFault, "abc deg", "is not a number"},
      {InclinationFault, "999.1234", "lies outside 0 to 180"},
      {InclinationFault, "-0.5", "lies outside 0 to 180"},
      {InclinationFault, "5.1.2", "is not a number"},
      {AngleFault, "359.9999", nullptr},
      {AngleFault, "360.5", "lies outside 0 to 360"},
      {AngleFault, "", "is not a number"},
      {EccentricityFault, "0.0012345", nullptr},
      {EccentricityFault, ".6", nullptr},
      {EccentricityFault, "0012345", nullptr},  // the columns as they stand
      {EccentricityFault, "1.5", "lies outside 0 to below 1"},
      {EccentricityFault, "1.0", "lies outside 0 to below 1"},
      {EccentricityFault, "-0.1", "lies outside 0 to below 1"},
      {EccentricityFault, "00123456", "does not fit its columns"},
      {MeanMotionFault, "15.54225995 rev/day", nullptr},
      {MeanMotionFault, "0", "is not above 0"},
      {MeanMotionFault, "123.45", "does not fit its columns"},
      {MeanMotionFault, "fast", "is not a number"},
      {DecayRateFault, "1.2345E-04", nullptr},
      {DecayRateFault, "-0.00000031", nullptr},
      {DecayRateFault, "1.5", "does not fit its columns"},
      {DecayRateFault, "1.2E-", "is not a number"},
      {CatalogFault, "25544", nullptr},
      {CatalogFault, "123456", nullptr},
      {CatalogFault, "C3456", nullptr},
      {CatalogFault, "340000", "lies outside 0 to 339999"},
      {CatalogFault, "1234567", "lies outside 0 to 339999"},
      {CatalogFault, "ISS", "is not a number"},
      {EpochFault, "18020.92882759", nullptr},
      {EpochFault, "18020.9288275912", "does not fit its columns"},
      {EpochFault, "18O20.92882759", "is not a number"},
      {ElementSetFault, "999", nullptr},
      {ElementSetFault, "", nullptr},  // the template's stays
      {ElementSetFault, "1234", "does not fit its columns"},
      {ElementSetFault, "12a", "is not a number"},
      {RevolutionFault, "97591", nullptr},
      {RevolutionFault, "123456", "does not fit its columns"},
  };
  for (const FaultCase& c : cases) {
    const char* why = c.fault(c.value);
    EXPECT_EQ(why == nullptr ? std::string("converted") : std::string(why),
              c.why == nullptr ? std::string("converted") : std::string(c.why))
        << "value \"" << c.value << "\"";
  }
}

TEST(AmsatFieldRules, TheEpochNeedsItsPointAsSixthCharacter) {
  EXPECT_TRUE(HasEpochFormat("18020.92882759"));
  EXPECT_TRUE(HasEpochFormat("18020."));
  EXPECT_FALSE(HasEpochFormat("2018020.9288"));
  EXPECT_FALSE(HasEpochFormat("18020"));
  EXPECT_FALSE(HasEpochFormat(""));
  EXPECT_EQ(EpochColumns("18020.92882759123"), "18020.92882759");
}

// The rules as first written, step by step on strings: the model the columns written in
// place are checked against.
namespace reference {

std::string PadFront(std::string value, std::size_t width, char fill) {
  if (value.size() < width) value.insert(0, width - value.size(), fill);
  return value;
}

std::string PadBack(std::string value, std::size_t width, char fill) {
  if (value.size() < width) value.append(width - value.size(), fill);
  return value;
}

bool At(std::string_view value, int position, char c) {
  return position <= static_cast<int>(value.size()) && value[position - 1] == c;
}

// A number of more than five digits up to 339999 in the Alpha-5 form: its letter for the
// ten-thousands from 10 on (A = 10, no I and no O), then the last four digits.
std::string CatalogColumns(std::string_view value) {
  const std::string v = NumberPart(value);
  if (v.size() > 5 && v.find_first_not_of("0123456789") == std::string::npos && std::stol(v) <= 339999) {
    const long number = std::stol(v);
    return std::string(1, "ABCDEFGHJKLMNPQRSTUVWXYZ"[number / 10000 - 10]) +
           PadFront(std::to_string(number % 10000), 4, '0');
  }
  return Left(PadFront(v, 5, '0'), 5);
}

std::string ElementSetColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (!v.empty()) v = PadFront(v, 3, '0');
  return Left(v, 3);
}

std::string RevolutionColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (!v.empty()) v = PadFront(v, 5, ' ');
  return Left(v, 5);
}

std::string EpochColumns(std::string_view value) { return Left(NumberPart(value), 14); }

std::string AngleColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (!v.empty() && v.find('.') == std::string::npos) v += '.';
  const std::size_t n = v.size();
  // The point goes to the fourth place: one to three digits before it, right-aligned.
  if (At(v, 1, '.')) v.insert(0, 3, ' ');
  if (At(v, 2, '.')) v.insert(0, 2, ' ');
  if (At(v, 3, '.')) v.insert(0, 1, ' ');
  if (At(v, 4, '.') && n >= 4 && n <= 7) v.append(8 - n, '0');
  return Left(v, 8);
}

std::string EccentricityColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (At(v, 1, '.')) v.erase(0, 1);
  v = PadBack(v, 7, '0');
  if (At(v, 2, '.')) v = PadBack(v.substr(2), 7, '0');
  return Left(v, 7);
}

std::string MeanMotionColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (At(v, 2, '.')) v.insert(0, 1, ' ');
  return Left(v, 11);
}

// A decay rate of digits, signs and points as it stands, a point in front made the ten
// columns' form (a sign's zero before the point dropped); an exponent form is a step of its
// own in the rule (its examples are above).
std::string DecayRateColumns(std::string_view value) {
  const std::string v = NumberPart(value);
  const bool plain = v.find_first_not_of("0123456789.-+") == std::string::npos;
  if (!plain) return quarvo::DecayRateColumns(value);
  const bool signed_zero = v.size() >= 3 && (v[0] == '-' || v[0] == '+') && v[1] == '0' && v[2] == '.';
  if (signed_zero) return Left(PadBack(v.substr(0, 1) + v.substr(2), 10, '0'), 10);
  if (v.starts_with("-.") || v.starts_with("+.")) return Left(PadBack(v, 10, '0'), 10);
  if (v.starts_with("0.")) return Left(" " + PadBack(v.substr(1), 10, '0'), 10);
  if (v.starts_with(".")) return Left(" " + PadBack(v, 10, '0'), 10);
  return Left(v, 10);
}

}  // namespace reference

// Each rule as the reader applies it in place, beside the model of the rule.
struct PlacedRule {
  const char* name;
  std::string (*rule)(std::string_view);
  std::size_t (*put)(std::string_view, char*);
  std::size_t width;
};

constexpr PlacedRule kPlacedRules[] = {
    {"catalog", reference::CatalogColumns, PutCatalogColumns, 5},
    {"element set", reference::ElementSetColumns, PutElementSetColumns, 3},
    {"revolution", reference::RevolutionColumns, PutRevolutionColumns, 5},
    {"epoch", reference::EpochColumns, PutEpochColumns, 14},
    {"angle", reference::AngleColumns, PutAngleColumns, 8},
    {"eccentricity", reference::EccentricityColumns, PutEccentricityColumns, 7},
    {"mean motion", reference::MeanMotionColumns, PutMeanMotionColumns, 11},
    {"decay rate", reference::DecayRateColumns, PutDecayRateColumns, 10},
};

// Every text of up to `length` characters from the alphabet.
void AddWords(std::vector<std::string>& texts, std::string_view alphabet, int length) {
  std::vector<std::string> level{""};
  for (int n = 1; n <= length; ++n) {
    std::vector<std::string> longer;
    for (const std::string& text : level) {
      for (char c : alphabet) longer.push_back(text + c);
    }
    texts.insert(texts.end(), longer.begin(), longer.end());
    level = std::move(longer);
  }
}

// Values as AMSAT files carry them, longer and shorter than the columns, with units and
// blanks, and all short texts of digits, points, signs, exponent letters, a blank and a
// letter: the places where the rules turn.
std::vector<std::string> FieldTexts() {
  std::vector<std::string> texts{
      "",
      "07530",
      "25544 (ISS)",
      "123456",
      "18020.92882759",
      "18020.92882759123",
      "  999",
      "51.6381 deg",
      "101.6660 deg",
      "98.76543",
      "359.99999999",
      "0.0012345",
      "0.00123456789",
      "15.54225995 rev/day",
      "123.45678901234",
      ".00016717 rev/day^2",
      "-.00000031 rev/day^2",
      "1.2345E-04",
      "-2.1E-05 rev/day^2",
      "-.1234567890123",
      ".1234567890123",
      "97591",
      "123456 revs",
  };
  AddWords(texts, "07.-+Ee x", 5);
  AddWords(texts, "1.", 10);
  AddWords(texts, "1.-E", 6);
  return texts;
}

TEST(AmsatFieldRules, ColumnsWrittenInPlaceAreWhatTheRulesGive) {
  const std::vector<std::string> texts = FieldTexts();
  for (const PlacedRule& placed : kPlacedRules) {
    for (const std::string& text : texts) {
      // The columns around the field hold marks that must stay.
      char line[40];
      std::memset(line, '#', sizeof line);
      const std::size_t written = placed.put(text, line + 8);
      const std::string expected = placed.rule(text);
      if (written > placed.width) {
        ADD_FAILURE() << placed.name << " of \"" << text << "\": " << written << " columns written";
        break;
      }
      const bool same = written == expected.size() && std::string_view(line + 8, written) == expected &&
                        std::string_view(line, 8) == "########" &&
                        std::string_view(line + 8 + written, sizeof line - 8 - written) ==
                            std::string(sizeof line - 8 - written, '#');
      if (!same) {
        ADD_FAILURE() << placed.name << " of \"" << text << "\": \"" << std::string_view(line + 8, written)
                      << "\" in place, \"" << expected << "\" by the rule";
        break;
      }
    }
  }
}

}  // namespace
}  // namespace quarvo
