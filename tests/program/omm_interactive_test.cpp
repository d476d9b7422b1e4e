// An OMM catalogue loaded at the interactive start, as a user sees it.
#include <gtest/gtest.h>

#include <string>

#include "feature_table.h"
#include "program/startup.h"
#include "support/harness.h"
#include "support/shell_harness.h"

namespace quarvo {
namespace {

using testing::ShellHarness;
using testing::TempDir;

constexpr const char* kIssJson =
    "[{\"OBJECT_NAME\":\"ISS (ZARYA)\",\"OBJECT_ID\":\"1998-067A\",\"EPOCH\":\"2018-01-20T21:33:14.841216\","
    "\"MEAN_MOTION\":15.54200222,\"ECCENTRICITY\":0.0003462,\"INCLINATION\":51.6432,\"RA_OF_ASC_NODE\":12.3394,"
    "\"ARG_OF_PERICENTER\":15.7618,\"MEAN_ANOMALY\":110.1934,\"EPHEMERIS_TYPE\":0,\"CLASSIFICATION_TYPE\":\"U\","
    "\"NORAD_CAT_ID\":25544,\"ELEMENT_SET_NO\":999,\"REV_AT_EPOCH\":97988,\"BSTAR\":3.855e-5,"
    "\"MEAN_MOTION_DOT\":2.078e-5,\"MEAN_MOTION_DDOT\":0}";

// The status box names the file and its count, as for a two-line file.
TEST(OmmInteractive, AnOmmCatalogueLoadsWithItsCountInTheStatusBox) {
  TempDir dir;
  testing::WriteFile("ISS.JSON", std::string(kIssJson) + "," + std::string(kIssJson + 1) + "]");
  ShellHarness h;
  h.Keys({" ", "0"});  // past the missing configuration file, then quit
  std::string message;
  RunProgram(h.screen, MakeFeatures(), "/IISS.JSON", message);
  const std::size_t menu = h.terminal.seen.size() - 1;
  EXPECT_EQ(h.SeenText(menu, 4, 35, 9), "MAIN MENU");
  EXPECT_EQ(h.SeenText(menu, 22, 27, 12), "ISS.JSON (2)");
}

// A file that is not well-formed is not loaded: the screen says where it breaks, and the
// main menu opens with no input.
TEST(OmmInteractive, AFileThatIsNotWellFormedIsShownWithThePlace) {
  TempDir dir;
  testing::WriteFile("CUT.JSON", std::string(kIssJson).substr(0, 120));
  ShellHarness h;
  h.Keys({" ", " ", "0"});
  std::string message;
  RunProgram(h.screen, MakeFeatures(), "/ICUT.JSON", message);
  bool shown = false;
  for (std::size_t n = 0; n < h.terminal.seen.size(); ++n) {
    if (h.SeenText(n, 12, 26, 30) == "ERROR in SATELLITE DATA FORMAT" &&
        h.SeenRow(n, 13).find("CUT.JSON is not well-formed OMM JSON: line 1, column 121") != std::string::npos) {
      shown = true;
    }
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(h.SeenText(h.terminal.seen.size() - 1, 22, 27, 8), " (0)    ");  // no input
  EXPECT_TRUE(
      testing::LogHas("    CUT.JSON is not well-formed OMM JSON: line 1, column 121: "
                      "A string is opened, but never closed."));
}

}  // namespace
}  // namespace quarvo
