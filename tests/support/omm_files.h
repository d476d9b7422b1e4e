#pragma once

#include <gtest/gtest.h>

#include <string>

namespace quarvo::testing {

// The OMM versions of the 199 real sets (tests/data/elements-2018.tle), made by
// python-sgp4's own exporter (tests/support/omm_fixtures.py) in the folder `dir`:
// sets.csv, sets.json, spacetrack.json (every value a string, Space-Track's extra
// keywords), sets.xml and sets.kvn. False where python-sgp4 is missing.
bool WriteOmmFixtures(const std::string& dir);

// The path of an OMM sample file python-sgp4 ships beside its code (sample_omm.csv,
// sample_omm.xml); "" where it is not installed.
std::string Sgp4SampleOmm(const std::string& name);

// True when python-sgp4 reads the OMM file `omm` (form "csv", "json" or "xml", with its
// own OMM reader) and the two-line file `tle` (with its two-line reader) as the same sets,
// in order, every value within the precision of the two-line columns.
::testing::AssertionResult Sgp4ReadsOmmAsTheSets(const std::string& form, const std::string& omm,
                                                 const std::string& tle);

}  // namespace quarvo::testing
