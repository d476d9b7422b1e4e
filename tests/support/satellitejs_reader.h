#pragma once

#include <gtest/gtest.h>

#include <string>

namespace quarvo::testing {

// Whether node and satellite.js (installed by `scripts/install-deps.sh test` beside its
// script, tests/support/satellitejs/) are there to read OMM JSON files.
bool SatelliteJsAvailable();

// True when satellite.js (json2satrec) reads every record of the OMM JSON `file`, there are
// `expected_sets`, and each gives it the values it reads (twoline2satrec) from the set of
// the two-line `original` with the same satellite number and epoch.
::testing::AssertionResult SatelliteJsReadsTheValuesOf(const std::string& file, const std::string& original,
                                                       int expected_sets);

}  // namespace quarvo::testing

// Skips the test, with the reason, where node or satellite.js is not installed.
#define QUARVO_SKIP_WITHOUT_SATELLITE_JS()                                                          \
  do {                                                                                              \
    if (!::quarvo::testing::SatelliteJsAvailable())                                                 \
      GTEST_SKIP() << "node with satellite.js is not installed: the JSON files are not read by it"; \
  } while (false)
