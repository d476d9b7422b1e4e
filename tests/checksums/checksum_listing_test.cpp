// The listing that verification and correction share: two columns of eight, and the page
// prompt before the 17th entry.
#include <gtest/gtest.h>

#include <functional>

#include "checksums/correct_checksums.h"
#include "checksums/verify_checksums.h"
#include "support/checksum_fixture.h"

namespace quarvo::testing {
namespace {

// Runs the same two paging tests on VerifyChecksums and CorrectChecksums, which share one page
// layout and even this prompt text. kListings gives both calls one signature, and the tests loop
// over it with a fresh TempDir and Harness for each. Queued keys serve as a counter: the number
// left over afterwards shows how often the listing waited for the user.
const std::string kPagePrompt = "     More Element Sets Requiring Corrections Any Key to Show";

struct Listing {
  const char* what;
  std::function<ChecksumOutcome(AppState&, Screen&)> run;
  // Printed straight after the 26 characters of an entry, so its leading blank has to be part of
  // it.
  std::string suffix;
};

const Listing kListings[] = {
    {"verification",
     [](AppState& s, Screen& sc) { return VerifyChecksums(s.options, s.config, s.run, s.files, s.table, sc); },
     " Failed"},
    {"correction",
     [](AppState& s, Screen& sc) { return CorrectChecksums(s.options, s.config, s.run, s.files, s.table, sc); },
     " Corrected"},
};

TEST(ChecksumListing, SixteenEntriesFillOnePageWithoutAPrompt) {
  for (const auto& listing : kListings) {
    SCOPED_TRACE(listing.what);
    TempDir dir;
    std::vector<std::string> lines = SampleWithBrokenLines(18, 16);
    WriteFile("ELEMENTS.TLE", Crlf(lines));
    Harness h;
    UseDistinctColors(h.state);
    h.state.config.input_file = "ELEMENTS.TLE";
    h.Keys({"x"});
    const ChecksumOutcome outcome = listing.run(h.state, h.screen);

    EXPECT_EQ(outcome.failures, 16);
    EXPECT_EQ(h.terminal.remaining(), 1u) << "no key was waited for";
    EXPECT_EQ(h.TrimmedRow(18), "");
    // Entry n stands on row 7 + (n - 1) % 8, in column 4 up to entry 8 and in column 44 from entry
    // 9. Entry 16 gives 7 + 15 % 8 = 14, the last row of the right-hand column.
    EXPECT_EQ(h.Text(7, 4, 26), EntryText(lines, 1));
    EXPECT_EQ(h.Text(14, 4, 26 + static_cast<int>(listing.suffix.size())), EntryText(lines, 8) + listing.suffix);
    EXPECT_EQ(h.Text(7, 44, 26), EntryText(lines, 9));
    EXPECT_EQ(h.Text(14, 44, 26 + static_cast<int>(listing.suffix.size())), EntryText(lines, 16) + listing.suffix);
    EXPECT_EQ(h.CellAt(7, 4).fg, 14);
  }
}

TEST(ChecksumListing, TheSeventeenthEntryStandsAloneOnTheNextPage) {
  for (const auto& listing : kListings) {
    SCOPED_TRACE(listing.what);
    TempDir dir;
    std::vector<std::string> lines = SampleWithBrokenLines(18, 17);
    WriteFile("ELEMENTS.TLE", Crlf(lines));
    Harness h;
    UseDistinctColors(h.state);
    h.state.config.input_file = "ELEMENTS.TLE";
    h.Keys({"x", "y"});
    const ChecksumOutcome outcome = listing.run(h.state, h.screen);

    EXPECT_EQ(outcome.failures, 17);
    EXPECT_EQ(h.terminal.remaining(), 1u) << "the prompt waited exactly once";
    EXPECT_EQ(h.Text(18, 11, 60), kPagePrompt);
    EXPECT_EQ(h.CellAt(18, 11).fg, 15);
    EXPECT_EQ(h.CellAt(18, 11).bg, 3);
    // The whole row is compared, so entry 9 of the first page must be gone from column 44 as well.
    EXPECT_EQ(h.TrimmedRow(7), "   " + EntryText(lines, 17) + listing.suffix);
    for (int row = 8; row <= 14; ++row) EXPECT_EQ(h.TrimmedRow(row), "") << "row " << row;
  }
}

}  // namespace
}  // namespace quarvo::testing
