/*
 * Lets Python scripts read element files and judges the answer. RunSgp4Script starts the
 * interpreter and captures standard output, RunReader sorts the printed lines into sets and
 * refusals, and the three checks at the end work on these readings. Each check settles in turn
 * that the package is there, the file was read, nothing was refused and the count is right, since
 * only then do the single sets mean anything.
 */
#include "support/sgp4_reader.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace quarvo::testing {

namespace {

// The interpreter Debian's python3-sgp4 is installed for; another python3 on the PATH
// (a virtual environment's, say) may have it too.
std::string Python() {
  for (const char* candidate : {"/usr/bin/python3", "python3"}) {
    // Importing sgp4.api tests the package as well as the interpreter: a missing python3 and one
    // without the package both give a non-zero status, and the next candidate is tried.
    const std::string probe = std::string(candidate) + " -c 'import sgp4.api' >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return candidate;
  }
  return {};
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

const std::string& Interpreter() {
  // The probe starts processes, so it runs once, at first use. An empty result is kept too: the
  // package then counts as absent for the rest of the process.
  static const std::string python = Python();
  return python;
}

}  // namespace

bool Sgp4Available() { return !Interpreter().empty(); }

std::string RunSgp4Script(const std::string& script, const std::vector<std::string>& args, int& status) {
  // Set before the early returns, so a caller that reuses a variable does not see the status of an
  // earlier run.
  status = -1;
  const std::string& python = Interpreter();
  if (python.empty()) return {};
  std::string command = python + " " + Quoted(std::string(QUARVO_SOURCE_DIR) + "/tests/support/" + script);
  for (const std::string& arg : args) command.append(" ").append(Quoted(arg));
  // Only standard output goes through the pipe; the script's error text goes to the test's own
  // standard error and is not taken for a result line.
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int raw = ::pclose(pipe);
  // A script ended by a signal has no exit code and gives -1, the same as one that was never
  // started.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

namespace {

// What the reader script prints for `args`.
Sgp4Reading RunReader(const std::vector<std::string>& args) {
  Sgp4Reading reading;
  // Asked here because RunSgp4Script gives -1 both without an interpreter and when popen fails;
  // `available` keeps a missing package apart from a file that was not read.
  if (Interpreter().empty()) return reading;
  reading.available = true;
  int status = -1;
  const std::string out = RunSgp4Script("sgp4_reader.py", args, status);
  reading.opened = status == 0;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "OK") {
      Sgp4Set set;
      std::string digits;
      // The order must be that of the words the script prints. Extraction splits at blanks, so a
      // blank inside the catalog number would shift every later field; it arrives as "_". A line
      // that ends before `digits` leaves it empty, and the check digits count as wrong.
      words >> set.catalog >> set.epoch_year >> set.epoch_day >> set.ndot >> set.nddot >> set.bstar >>
          set.inclination >> set.node >> set.eccentricity >> set.perigee >> set.anomaly >> set.mean_motion >> digits >>
          set.satnum;
      set.check_digits_ok = digits == "ok";
      reading.sets.push_back(set);
    } else {
      std::string number, said;
      words >> number;
      // getline keeps the blank after the number, so a line "BAD 3 wrong length" becomes "set 3:
      // wrong length".
      std::getline(words, said);
      reading.refusals.push_back("set " + number + ":" + said);
    }
  }
  return reading;
}

}  // namespace

Sgp4Reading ReadWithSgp4(const std::string& file) { return RunReader({file}); }

Sgp4Reading ReadOmmWithSgp4(const std::string& file, const std::string& form) {
  return RunReader({"--omm", form, file});
}

::testing::AssertionResult Sgp4ReadsEverySet(const std::string& file, int expected_sets, bool check_digits) {
  const Sgp4Reading reading = ReadWithSgp4(file);
  if (!reading.available) return ::testing::AssertionFailure() << "python3-sgp4 is not installed";
  if (!reading.opened) return ::testing::AssertionFailure() << file << " could not be read";
  std::ostringstream why;
  // Only the first three refusals are quoted, but all are counted: 5 refusals beside 194 accepted
  // sets give "5 of 199" and three lines.
  for (std::size_t i = 0; i < reading.refusals.size() && i < 3; ++i) why << "\n  " << reading.refusals[i];
  if (!reading.refusals.empty()) {
    return ::testing::AssertionFailure() << "python-sgp4 refused " << reading.refusals.size() << " of "
                                         << reading.refusals.size() + reading.sets.size() << " sets of " << file << ":"
                                         << why.str();
  }
  if (static_cast<int>(reading.sets.size()) != expected_sets) {
    return ::testing::AssertionFailure() << file << " holds " << reading.sets.size() << " sets, not " << expected_sets;
  }
  if (check_digits) {
    for (std::size_t i = 0; i < reading.sets.size(); ++i) {
      if (!reading.sets[i].check_digits_ok) {
        return ::testing::AssertionFailure()
               << file << ": set " << i + 1 << " (" << reading.sets[i].catalog << ") has a wrong check digit";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Sgp4ReadsTheValuesOf(const std::string& file, const std::string& original,
                                                int expected_sets) {
  // The check digits are left out here, so a file can pass with the right values and a wrong
  // digit.
  if (::testing::AssertionResult all = Sgp4ReadsEverySet(file, expected_sets, false); !all) return all;
  const Sgp4Reading before = ReadWithSgp4(original);
  const Sgp4Reading after = ReadWithSgp4(file);
  auto same_values = [](const Sgp4Set& a, const Sgp4Set& b) {
    // Exact comparison works because both files go through the same two-line reader: equal columns
    // give equal doubles.
    return a.ndot == b.ndot && a.nddot == b.nddot && a.bstar == b.bstar && a.inclination == b.inclination &&
           a.node == b.node && a.eccentricity == b.eccentricity && a.perigee == b.perigee && a.anomaly == b.anomaly &&
           a.mean_motion == b.mean_motion;
  };
  for (std::size_t i = 0; i < after.sets.size(); ++i) {
    const Sgp4Set& set = after.sets[i];
    const auto match = std::find_if(before.sets.begin(), before.sets.end(), [&](const Sgp4Set& b) {
      return b.catalog == set.catalog && b.epoch_year == set.epoch_year && b.epoch_day == set.epoch_day;
    });
    if (match == before.sets.end()) {
      return ::testing::AssertionFailure()
             << file << ": set " << i + 1 << " (" << set.catalog << ") is not in " << original;
    }
    if (!same_values(set, *match)) {
      return ::testing::AssertionFailure()
             << file << ": set " << i + 1 << " (" << set.catalog << ") reads other values than in " << original;
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Sgp4ReadsOmmValuesOf(const std::string& file, const std::string& form,
                                                const std::string& original, int expected_sets) {
  const Sgp4Reading after = ReadOmmWithSgp4(file, form);
  if (!after.available) return ::testing::AssertionFailure() << "python3-sgp4 is not installed";
  if (!after.opened) return ::testing::AssertionFailure() << file << " could not be read";
  if (!after.refusals.empty()) {
    return ::testing::AssertionFailure() << "python-sgp4 refused " << after.refusals.size() << " records of " << file
                                         << ", first " << after.refusals.front();
  }
  if (static_cast<int>(after.sets.size()) != expected_sets) {
    return ::testing::AssertionFailure() << file << " holds " << after.sets.size() << " records, not " << expected_sets;
  }
  const Sgp4Reading before = ReadWithSgp4(original);
  // The OMM epoch is reckoned through a date and a time of day, the two-line one from the
  // day of the year: they agree to far below the two-line form's 1e-8 day.
  auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); };
  for (std::size_t i = 0; i < after.sets.size(); ++i) {
    const Sgp4Set& set = after.sets[i];
    const auto match = std::find_if(before.sets.begin(), before.sets.end(), [&](const Sgp4Set& b) {
      // Two-line epochs come in steps of 1e-8 day, so 1e-9 absorbs the rounding yet keeps
      // neighbours apart: days 20.50000000 and 20.50000001 do not match. The key is `satnum`,
      // since `catalog` is taken from columns in one form and from a keyword in the other.
      return b.satnum == set.satnum && b.epoch_year == set.epoch_year && std::fabs(b.epoch_day - set.epoch_day) < 1e-9;
    });
    if (match == before.sets.end()) {
      return ::testing::AssertionFailure()
             << file << ": record " << i + 1 << " (" << set.satnum << ") is not in " << original;
    }
    const Sgp4Set& b = *match;
    // The tolerance is relative: around 0.05 it allows a difference of 5e-14, and a zero matches
    // only a zero.
    if (!(near(set.ndot, b.ndot) && near(set.nddot, b.nddot) && near(set.bstar, b.bstar) &&
          near(set.inclination, b.inclination) && near(set.node, b.node) && near(set.eccentricity, b.eccentricity) &&
          near(set.perigee, b.perigee) && near(set.anomaly, b.anomaly) && near(set.mean_motion, b.mean_motion))) {
      return ::testing::AssertionFailure()
             << file << ": record " << i + 1 << " (" << set.satnum << ") reads other values than in " << original;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quarvo::testing
