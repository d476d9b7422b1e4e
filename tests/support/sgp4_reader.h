#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvo::testing {

// One set as python-sgp4, the reader that tracking programs feed element files to, read
// it: the values in its own units (radians, radians a minute), for comparing two files.
struct Sgp4Set {
  std::string catalog;  // line 1 columns 3-7, blanks as "_"
  int epoch_year = 0;
  double epoch_day = 0, ndot = 0, nddot = 0, bstar = 0;
  double inclination = 0, node = 0, eccentricity = 0, perigee = 0, anomaly = 0, mean_motion = 0;
  bool check_digits_ok = false;  // both check digits right, plus signs counting 0
  long satnum = 0;               // the satellite number python-sgp4 took
};

// What python-sgp4 makes of an element file, read three lines a set.
struct Sgp4Reading {
  bool available = false;  // python3 with the sgp4 package was found
  bool opened = false;
  std::vector<Sgp4Set> sets;          // the sets it accepted, in file order
  std::vector<std::string> refusals;  // "set N: what the reader said", in file order
};

// Whether python3 with the sgp4 package is there to read files.
bool Sgp4Available();
// Runs the script `script` of tests/support with python-sgp4's interpreter and the
// arguments (each quoted for the shell); its standard output, and its exit status in
// `status` (-1 where it could not run).
std::string RunSgp4Script(const std::string& script, const std::vector<std::string>& args, int& status);
Sgp4Reading ReadWithSgp4(const std::string& file);
// What python-sgp4 makes of an OMM file of `form` ("csv", "json", "xml" or "kvn"): read by
// its own OMM readers (json.load for JSON, the KVN lines as keyword and value), each record
// given to sgp4.omm.initialize. `catalog` is the record's NORAD_CAT_ID.
Sgp4Reading ReadOmmWithSgp4(const std::string& file, const std::string& form);

// True when every set of `file` is read by python-sgp4, there are `expected_sets` of them
// and (with `check_digits`) every check digit is right; otherwise the first refusals.
::testing::AssertionResult Sgp4ReadsEverySet(const std::string& file, int expected_sets, bool check_digits = true);

// True when python-sgp4 reads every set of `file` with the very values it reads from the set
// of `original` that has the same catalog number and epoch (the order of the sets may
// differ, check digits are not compared), and `file` holds `expected_sets` sets.
::testing::AssertionResult Sgp4ReadsTheValuesOf(const std::string& file, const std::string& original,
                                                int expected_sets);

// True when python-sgp4 reads every record of the OMM `file` of `form`, there are
// `expected_sets`, and each gives it the values it reads from the set of the two-line
// `original` with the same satellite number and epoch.
::testing::AssertionResult Sgp4ReadsOmmValuesOf(const std::string& file, const std::string& form,
                                                const std::string& original, int expected_sets);

}  // namespace quarvo::testing

// Skips the test, with the reason, where python-sgp4 is not installed (Debian's
// python3-sgp4, which `make test` installs).
#define QUARVO_SKIP_WITHOUT_SGP4()                                                         \
  do {                                                                                     \
    if (!::quarvo::testing::Sgp4Available())                                               \
      GTEST_SKIP() << "python3-sgp4 is not installed: the files are not read by a reader"; \
  } while (false)
