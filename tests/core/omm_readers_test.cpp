/*
 * Reads orbital elements from OMM files in CSV, JSON, XML and KVN form and checks that they become
 * the right two-line sets. ReadElementSets tells the form from the content, fills an ElementTable
 * and reports in its result what was refused; the tests then compare the table's lines with known
 * ones or write them out for python-sgp4 to read. Two kinds of failure are kept apart: a file that
 * is not well-formed gives no sets and an incomplete result, while a bad record is listed as
 * rejected and the rest of its file is kept. The tests that need python-sgp4 skip themselves when
 * it is not there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/element_file_loader.h"
#include "core/element_file_reader.h"
#include "core/element_file_writer.h"
#include "core/omm_form.h"
#include "support/harness.h"
#include "support/omm_files.h"
#include "support/sgp4_reader.h"
#include "text/text.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// The sets `file` reads as, written as a two-line file `tle`.
SetReadResult ReadAndWrite(const std::string& file, const std::string& tle, ElementTable& table) {
  // The result is returned rather than checked here, so the caller judges it. The file is written
  // even when no set was read, and is then empty.
  const SetReadResult read = ReadElementSets(file, table);
  std::string text;
  for (const ElementSet& set : table.sets()) AppendNasaText(text, set);
  WriteFile(tle, text);
  return read;
}

// Gives three entries for each set, in table order, so that two tables can be compared as lists.
// The name is trimmed because trailing blanks in it carry no meaning.
std::vector<std::string> DataLines(const ElementTable& table) {
  std::vector<std::string> lines;
  for (const ElementSet& set : table.sets()) {
    lines.push_back(TrimRight(set.name.view()));
    lines.push_back(set.line1.str());
    lines.push_back(set.line2.str());
  }
  return lines;
}

// Has 17 columns, the count that the messages about short and long rows name. The last column name
// is split over two literals, which the compiler joins.
constexpr const char* kHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,MEAN_ANOMALY,"
    "EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_"
    "DDOT";
constexpr const char* kIssRow =
    "ISS (ZARYA),1998-067A,2018-01-20T21:33:14.841216,15.54200222,.0003462,51.6432,12.3394,"
    "15.7618,110.1934,0,U,25544,999,97988,.3855E-4,.00002078,0";
// What kIssRow must become. 20 January is day 020, and 21:33:14.841216 is 77594.841216 seconds,
// which divided by 86400 gives .89808844. The BSTAR value .3855E-4 is written 38550-4, and the
// second derivative of zero 00000-0. The digits, with each minus sign counted as 1, add up to 182,
// hence the check digit 2.
constexpr const char* kIssLine1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";

// python-sgp4's own sample files read as the sets its own OMM reader makes of them.
TEST(OmmReaders, Sgp4sSampleFilesGiveTheValuesOfItsOwnReader) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  for (const char* name : {"sample_omm.csv", "sample_omm.xml"}) {
    const std::string sample = Sgp4SampleOmm(name);
    ASSERT_FALSE(sample.empty()) << name << " is not installed with python-sgp4";
    ElementTable table;
    const SetReadResult read = ReadAndWrite(sample, "OUT.TLE", table);
    // A value here means that the file was recognised as OMM, whatever became of its records.
    ASSERT_TRUE(read.omm.has_value()) << name;
    EXPECT_EQ(read.sets, 1) << name;
    EXPECT_TRUE(read.complete()) << ReadProblemText(name, read);
    EXPECT_TRUE(Sgp4ReadsEverySet("OUT.TLE", 1));
    // Compares values, not text: python-sgp4 reads the OMM file itself and the two-line file just
    // written from it, so OUT.TLE has to exist by now.
    EXPECT_TRUE(Sgp4ReadsOmmAsTheSets(std::string(name).ends_with("csv") ? "csv" : "xml", sample, "OUT.TLE"));
  }
}

// The 199 real sets, exported by python-sgp4 into each form, come back as their two-line
// sets: the values python-sgp4 reads from the OMM file, and the same lines from every form.
TEST(OmmReaders, TheRealSetsInEveryFormComeBackAsTheirTwoLineSets) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  ASSERT_TRUE(WriteOmmFixtures(dir.path()));
  // The CSV form serves as the reference. Its lines are checked against the values python-sgp4
  // reads, and the other files then only have to give the same lines. KVN is checked in that
  // second way alone.
  ElementTable from_csv;
  ASSERT_EQ(ReadAndWrite("sets.csv", "CSV.TLE", from_csv).sets, 199);
  EXPECT_TRUE(Sgp4ReadsEverySet("CSV.TLE", 199));
  for (const char* form : {"csv", "json", "xml"}) {
    EXPECT_TRUE(Sgp4ReadsOmmAsTheSets(form, std::string("sets.") + form, "CSV.TLE")) << form;
  }
  EXPECT_TRUE(Sgp4ReadsOmmAsTheSets("json", "spacetrack.json", "CSV.TLE"));
  for (const char* file : {"sets.json", "spacetrack.json", "sets.xml", "sets.kvn"}) {
    ElementTable table;
    const SetReadResult read = ReadElementSets(file, table);
    EXPECT_TRUE(read.complete() && read.omm && read.omm->rejected.empty()) << file;
    EXPECT_EQ(DataLines(table), DataLines(from_csv)) << file;
  }
  // Line for line the sets of the original file, but for the forms no OMM value can tell
  // apart: an exponent field of zero written "00000+0", zeros in front of a number, and the
  // check digits these change.
  const std::vector<std::string> original = SampleLines();
  const std::vector<std::string> lines = DataLines(from_csv);
  // The sizes are asserted before the loops because these index both lists, and both lines, with
  // the same counters.
  ASSERT_EQ(lines.size(), original.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), original[i].size()) << original[i];
    // The last column is left out, as the check digit there may rightly differ. Writing c + 1 on
    // the left avoids subtracting from a size of zero, which would wrap round to a huge number.
    for (std::size_t c = 0; c + 1 < lines[i].size(); ++c) {
      // The differences are allowed in one direction: a zero of the original may be a blank here,
      // and its plus a minus. An original "00000+0" comes back as "00000-0", which raises the sum
      // behind the check digit by one, since a minus counts as 1 and a plus as nothing.
      const bool same = lines[i][c] == original[i][c] || (original[i][c] == '0' && lines[i][c] == ' ') ||
                        (original[i][c] == '+' && lines[i][c] == '-');
      EXPECT_TRUE(same) << original[i] << "\n" << lines[i];
    }
  }
  EXPECT_EQ(lines[0], original[0]);
  // Sets are counted from 1 in the table, so this is the ninth set of the file.
  EXPECT_EQ(from_csv.at(9).line1.view(), kIssLine1);
}

TEST(OmmReaders, TheFormIsToldFromTheContent) {
  // The cases without a form matter as much as the others. "[ISS]" begins like JSON, "<ISS>" like
  // XML and "EPOCH=1" like KVN, yet they are satellite names above two-line data. A header with
  // one known keyword and a comma is not enough for CSV either.
  struct Case {
    const char* what;
    std::string text;
    std::optional<OmmForm> form;
  } cases[] = {
      {"JSON array", "[\n {\"OBJECT_NAME\": \"X\"}]", OmmForm::kJson},
      {"JSON object after a byte-order mark", "\xEF\xBB\xBF{\"OBJECT_NAME\": 1}", OmmForm::kJson},
      {"empty JSON array", "[]", OmmForm::kJson},
      {"XML declaration", "<?xml version=\"1.0\"?><ndm/>", OmmForm::kXml},
      {"lone omm with a prefix", "\n\n<n:omm xmlns:n=\"urn:x\"></n:omm>", OmmForm::kXml},
      {"KVN", "CCSDS_OMM_VERS = 2.0\nOBJECT_NAME = X\n", OmmForm::kKvn},
      {"KVN after comments, no version", "COMMENT made today\nOBJECT_NAME=X\nOBJECT_ID = 1998-067A\n", OmmForm::kKvn},
      {"CSV header", std::string(kHeader) + "\r\n", OmmForm::kCsv},
      {"CSV header quoted, other order", "\"NORAD_CAT_ID\",\"EPOCH\",\"X\"\n", OmmForm::kCsv},
      {"two-line sets", "ISS (ZARYA)\r\n" + std::string(kIssLine1) + "\r\n", std::nullopt},
      {"a name in brackets", "[ISS]\r\n" + std::string(kIssLine1) + "\r\n", std::nullopt},
      {"a name in angle brackets", "<ISS>\r\n" + std::string(kIssLine1) + "\r\n", std::nullopt},
      {"a name with an equals sign", "EPOCH=1\r\n" + std::string(kIssLine1) + "\r\n", std::nullopt},
      {"a name with one keyword and a comma", "EPOCH, THE FIRST\r\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectOmmForm(c.text), c.form) << c.what;
}

// Files that are not well-formed are refused whole, with the place where they break.
TEST(OmmReaders, AFileThatIsNotWellFormedIsRefusedWithThePlace) {
  TempDir dir;
  const std::string json = "[{\"OBJECT_NAME\": \"ISS (ZARYA)\", \"NORAD_CAT_ID\": 25544},\n {\"OBJECT_NAME\": \"NOAA";
  const std::string xml = "<?xml version=\"1.0\"?>\n<ndm><omm><body><segment><metadata>\n<OBJECT_NAME>X</OBJECT_NAME>";
  // The places point at the character that breaks the form. In BAD.XML the second tag ends at
  // column 10, so the name in the wrong closing tag starts at column 13; in STRAY.CSV the quote is
  // the third character of its row. CUT.JSON ends inside a string after a complete first record,
  // and that record is not kept.
  struct Case {
    const char* file;
    std::string text;
    const char* place;
  } cases[] = {
      {"CUT.JSON", json, "line 2"},
      {"TRAIL.JSON", "[]\n]", "line 2, column 1"},
      {"CUT.XML", xml, "line 3"},
      {"BAD.XML", "<ndm><omm></ndm>", "line 1, column 13"},
      {"QUOTE.CSV", std::string(kHeader) + "\n\"ISS,1998-067A\n", "line 2, column 1: a quoted field"},
      {"STRAY.CSV", std::string(kHeader) + "\nIS\"S,1998-067A\n", "line 2, column 3"},
      {"BAD.KVN", "CCSDS_OMM_VERS = 2.0\nOBJECT_NAME = X\nthis is no keyword\n", "line 3, column 1"},
  };
  for (const Case& c : cases) {
    WriteFile(c.file, c.text);
    ElementTable table;
    const SetReadResult read = ReadElementSets(c.file, table);
    // The form is still recognised in a broken file; it is complete() that tells it from one read
    // to its end.
    ASSERT_TRUE(read.omm.has_value()) << c.file;
    EXPECT_EQ(read.sets, 0) << c.file;
    EXPECT_FALSE(read.complete()) << c.file;
    const std::string problem = ReadProblemText(c.file, read);
    EXPECT_NE(problem.find(std::string(c.file) + " is not well-formed OMM"), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.place), std::string::npos) << problem;
  }
}

// Records are read as the catalogues write them; those that cannot become sets are named and
// the others kept.
TEST(OmmReaders, EachFormAsTheCataloguesWriteIt) {
  TempDir dir;
  const std::string shuffled_header =
      "NORAD_CAT_ID,GP_ID,OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
      "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
      "MEAN_MOTION_DOT,MEAN_MOTION_DDOT,DECAY_DATE";
  const std::string iss_tail =
      "1998-067A,2018-01-20T21:33:14.841216,15.54200222,.0003462,51.6432,12.3394,15.7618,110.1934,0,U,999,97988,"
      ".3855E-4,.00002078,0";
  // The name is quoted because it holds a comma. The comma at the end of the row gives the empty
  // DECAY_DATE, without which the row would be one field short of its 19 columns.
  WriteFile("ORDER.CSV", shuffled_header + "\r\n25544,1,\"ISS (ZARYA), THE STATION\"," + iss_tail + ",\r\n");
  // Three rows: one with a field too many, a good one, and one cut at its last comma. The good row
  // stands between the others to show that a rejected row does not stop the reading.
  WriteFile("COUNT.CSV", std::string(kHeader) + "\n" + kIssRow + ",extra\n" + kIssRow + "\n" +
                             std::string(kIssRow).substr(0, std::string(kIssRow).rfind(',')) + "\n");
  // Numbers written as strings, a null and a nested object must not keep the record from becoming
  // a set.
  const std::string space_track =
      "{\"OBJECT_NAME\":\"ISS (ZARYA)\",\"OBJECT_ID\":\"1998-067A\",\"EPOCH\":\"2018-01-20T21:33:14.841216\","
      "\"MEAN_MOTION\":\"15.54200222\",\"ECCENTRICITY\":\"0.00034620\",\"INCLINATION\":\"51.6432\","
      "\"RA_OF_ASC_NODE\":\"12.3394\",\"ARG_OF_PERICENTER\":\"15.7618\",\"MEAN_ANOMALY\":\"110.1934\","
      "\"EPHEMERIS_TYPE\":\"0\",\"CLASSIFICATION_TYPE\":\"U\",\"NORAD_CAT_ID\":\"25544\","
      "\"ELEMENT_SET_NO\":\"999\",\"REV_AT_EPOCH\":\"97988\",\"BSTAR\":\"0.38550000000000E-4\","
      "\"MEAN_MOTION_DOT\":\"0.00002078\",\"MEAN_MOTION_DDOT\":\"0.0000000000000\",\"DECAY_DATE\":null,"
      "\"TLE\":{\"LINE1\":\"x\"}}";
  std::string not_a_number = space_track;
  // The counts are the lengths of the texts replaced, quotes included where these are searched
  // for. The new mean motion stays in quotes, so the JSON remains well-formed and just this one
  // record is rejected.
  not_a_number.replace(not_a_number.find("ISS (ZARYA)"), 11, "NOT A NUMBER");
  not_a_number.replace(not_a_number.find("\"25544\""), 7, "\"25545\"");
  not_a_number.replace(not_a_number.find("\"15.54200222\""), 13, "\"fast\"");
  WriteFile("STRINGS.JSON", "[" + space_track + ",\n" + not_a_number + "]");
  WriteFile("LONE.XML",
            "<?xml version=\"1.0\"?>\n<n:omm xmlns:n=\"urn:ccsds\" id=\"CCSDS_OMM_VERS\" version=\"2.0\"><n:body>"
            "<n:segment><n:metadata><n:OBJECT_NAME>ISS (ZARYA)</n:OBJECT_NAME><n:OBJECT_ID>1998-067A</n:OBJECT_ID>"
            "</n:metadata><n:data><n:meanElements><n:EPOCH>2018-01-20T21:33:14.841216</n:EPOCH>"
            "<n:MEAN_MOTION units=\"rev/day\"> 15.54200222 </n:MEAN_MOTION><n:ECCENTRICITY>.0003462</n:ECCENTRICITY>"
            "<n:INCLINATION>51.6432</n:INCLINATION><n:RA_OF_ASC_NODE>12.3394</n:RA_OF_ASC_NODE>"
            "<n:ARG_OF_PERICENTER>15.7618</n:ARG_OF_PERICENTER><n:MEAN_ANOMALY>110.1934</n:MEAN_ANOMALY>"
            "</n:meanElements><n:tleParameters><n:EPHEMERIS_TYPE>0</n:EPHEMERIS_TYPE>"
            "<n:CLASSIFICATION_TYPE>U</n:CLASSIFICATION_TYPE><n:NORAD_CAT_ID>25544</n:NORAD_CAT_ID>"
            "<n:ELEMENT_SET_NO>999</n:ELEMENT_SET_NO><n:REV_AT_EPOCH>97988</n:REV_AT_EPOCH><n:BSTAR>.3855E-4</n:BSTAR>"
            "<n:MEAN_MOTION_DOT>.00002078</n:MEAN_MOTION_DOT><n:MEAN_MOTION_DDOT>0</n:MEAN_MOTION_DDOT>"
            "</n:tleParameters></n:data></n:segment></n:body></n:omm>\n");
  const std::string kvn_message =
      "OBJECT_NAME = ISS (ZARYA)\nOBJECT_ID = 1998-067A\nCOMMENT the mean elements\n"
      "EPOCH = 2018-01-20T21:33:14.841216\nMEAN_MOTION = 15.54200222 [rev/day]\nECCENTRICITY = .0003462\n"
      "INCLINATION = 51.6432 [deg]\nRA_OF_ASC_NODE = 12.3394\nARG_OF_PERICENTER = 15.7618\n"
      "MEAN_ANOMALY = 110.1934\nEPHEMERIS_TYPE = 0\nCLASSIFICATION_TYPE = U\nNORAD_CAT_ID = 25544\n"
      "ELEMENT_SET_NO = 999\nREV_AT_EPOCH = 97988\nBSTAR = .3855E-4\nMEAN_MOTION_DOT = .00002078\n"
      "MEAN_MOTION_DDOT = 0\n";
  WriteFile("TWO.KVN", "CCSDS_OMM_VERS = 2.0\r\nCOMMENT first\r\n" + kvn_message + "\r\nCOMMENT second\r\n" +
                           "CCSDS_OMM_VERS = 2.0\r\n" + kvn_message);
  // With no version line, the keywords that come round again are all that shows where the second
  // message starts.
  WriteFile("NOVERS.KVN", kvn_message + kvn_message);
  WriteFile("EMPTY.JSON", "[ ]\n");
  WriteFile("HEADER.CSV", std::string(kHeader) + "\r\n");
  struct Case {
    const char* file;
    int sets;
    std::vector<std::string> rejected;  // what each rejected record's text holds
  } cases[] = {
      {"ORDER.CSV", 1, {}},
      {"COUNT.CSV", 1, {"OMM record 1 ", "18 fields, the header 17", "OMM record 3 ", "16 fields, the header 17"}},
      {"STRINGS.JSON",
       1,
       {"OMM record 2 (OBJECT_NAME NOT A NUMBER, NORAD_CAT_ID 25545): MEAN_MOTION \"fast\" is not a number"}},
      {"LONE.XML", 1, {}},
      {"TWO.KVN", 2, {}},
      {"NOVERS.KVN", 2, {}},
      {"EMPTY.JSON", 0, {}},
      {"HEADER.CSV", 0, {}},
  };
  for (const Case& c : cases) {
    ElementTable table;
    const SetReadResult read = ReadElementSets(c.file, table);
    ASSERT_TRUE(read.omm.has_value()) << c.file;
    // Rejected records do not make the reading incomplete, so this holds for COUNT.CSV and
    // STRINGS.JSON as well.
    EXPECT_TRUE(read.complete()) << ReadProblemText(c.file, read);
    ASSERT_EQ(read.sets, c.sets) << c.file;
    for (const ElementSet& set : table.sets()) {
      EXPECT_EQ(set.line1.view(), kIssLine1) << c.file;
      // Eleven characters are the length of "ISS (ZARYA)"; the name in ORDER.CSV goes on after
      // them.
      EXPECT_EQ(set.name.view().substr(0, 11), "ISS (ZARYA)") << c.file;
      ASSERT_NE(set.omm, nullptr);
    }
    std::string rejected;
    for (const RejectedOmmRecord& record : read.omm->rejected) rejected += RejectedRecordText(record) + "\n";
    for (const std::string& part : c.rejected) {
      EXPECT_NE(rejected.find(part), std::string::npos) << c.file << ": " << rejected;
    }
    if (c.rejected.empty()) {
      EXPECT_EQ(rejected, "") << c.file;
    }
    // A well-formed file without records is no failure, but the text for the user still has to say
    // that nothing came of it.
    if (c.sets == 0) {
      EXPECT_EQ(ReadProblemText(c.file, read), std::string(c.file) + " holds no element sets");
    }
  }
  ElementTable table;
  ReadElementSets("ORDER.CSV", table);
  EXPECT_EQ(TrimRight(table.at(1).name.view()), "ISS (ZARYA), THE STATION");
  ASSERT_NE(table.at(1).omm->Find("GP_ID"), nullptr);  // a keyword Quarvo does not use is kept
  // Reuses the table that held the set of ORDER.CSV. Reading replaces its content; if it appended,
  // the set at 2 would be the first message, with the comment "first".
  ReadElementSets("TWO.KVN", table);
  // The comment stands above the version line of the second message and still belongs to that
  // message. Find gives it rather than the later "the mean elements".
  EXPECT_EQ(*table.at(2).omm->Find("COMMENT"), "second");
}

// An OMM file is loaded as it is: never sent to the repair.
TEST(OmmReaders, AnOmmFileIsNeverRepaired) {
  TempDir dir;
  WriteFile("ISS.CSV", std::string(kHeader) + "\r\n" + kIssRow + "\r\n");
  // The check and the loader are asked separately: the first must not call for a repair, and the
  // second must take the file as it stands and find no bad set in it.
  const FirstSetCheck check = CheckFirstSet("ISS.CSV");
  EXPECT_TRUE(check.omm);
  EXPECT_FALSE(check.needs_repair);
  ElementTable table;
  const LoadResult load = LoadElementSets("ISS.CSV", table);
  EXPECT_EQ(load.sets, 1);
  EXPECT_TRUE(load.bad_sets.empty());
  EXPECT_EQ(load.out_of_line_set, 0);
  ASSERT_TRUE(load.omm.has_value());
  EXPECT_EQ(table.at(1).line1.view(), kIssLine1);
}

}  // namespace
}  // namespace quarvo
