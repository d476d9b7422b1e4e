/*
 * Hands OMM work to helper scripts through RunSgp4Script and turns their exit status and printed
 * text into a bool, a path or a gtest result. Each status starts at -1, and only 0 counts as
 * success.
 */
#include "support/omm_files.h"

#include <filesystem>

#include "support/harness.h"
#include "support/sgp4_reader.h"

namespace quarvo::testing {

bool WriteOmmFixtures(const std::string& dir) {
  int status = -1;
  RunSgp4Script("omm_fixtures.py", {SampleElementsPath(), dir}, status);
  return status == 0;
}

std::string Sgp4SampleOmm(const std::string& name) {
  int status = -1;
  std::string dir = RunSgp4Script("sgp4_omm.py", {"where"}, status);
  while (!dir.empty() && (dir.back() == '\n' || dir.back() == '\r')) dir.pop_back();
  if (status != 0 || dir.empty()) return "";
  const std::string path = dir + "/" + name;
  return std::filesystem::exists(path) ? path : "";
}

::testing::AssertionResult Sgp4ReadsOmmAsTheSets(const std::string& form, const std::string& omm,
                                                 const std::string& tle) {
  int status = -1;
  const std::string out = RunSgp4Script("sgp4_omm.py", {form, omm, tle}, status);
  if (status != 0) return ::testing::AssertionFailure() << "python-sgp4 could not compare " << omm << " and " << tle;
  // The match is anchored at position 0: "OK 199" passes, while "set 3 is not OK " fails and is
  // quoted in the message.
  if (out.rfind("OK ", 0) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << omm << " against " << tle << ": " << out;
}

}  // namespace quarvo::testing
