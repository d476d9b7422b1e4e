/*
 * Tallies the digits that OMM values lose in two-line columns and logs one line per affected kind.
 * Both LogOmmLosses overloads pass through one template, which fills the tally set by set, has
 * OmmLossReport turn it into text and appends the result.
 */
#include "services/omm_loss_report.h"

#include <cstdio>

#include "services/log_file.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The unit each kind's change is given in.
std::string_view UnitOf(OmmLossKind kind) {
  switch (kind) {
    case OmmLossKind::kEpoch: return " days";
    case OmmLossKind::kAngles: return " degrees";
    case OmmLossKind::kMeanMotion: return " revs per day";
    case OmmLossKind::kBstar: return " per earth radius";
    case OmmLossKind::kMeanMotionDot: return " revs per day^2";
    case OmmLossKind::kMeanMotionDdot: return " revs per day^3";
    case OmmLossKind::kRevAtEpoch: return " revolutions";
    default: return "";
  }
}

// Three significant digits, with an exponent for very small changes: 0.000012345 becomes
// "1.23E-05".
std::string ChangeText(double change) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3G", change);
  return text;
}

// This pair lets the template walk sets held by value or by pointer; a pointer must not be null.
const ElementSet& SetOf(const ElementSet& set) { return set; }
const ElementSet& SetOf(const ElementSet* set) { return *set; }

template <typename Sets>
void LogLosses(const Config& config, RunState& run, const Sets& sets, OutputFormat format) {
  // An OMM output format ends here, before anything is tallied.
  if (OmmFormOf(format)) return;
  OmmLossTally tally;
  for (const auto& set : sets) {
    if (SetOf(set).omm) tally.Add(LossesOf(SetOf(set)));
  }
  // With no losses the report is empty and the log is not touched.
  if (const std::vector<std::string> lines = OmmLossReport(tally); !lines.empty()) AppendLog(config, run, lines);
}

}  // namespace

std::vector<std::string> OmmLossReport(const OmmLossTally& tally) {
  if (!tally.any()) return {};
  std::vector<std::string> lines = {"    OMM values rounded into the two-line columns:"};
  // The cast relies on the kinds being numbered from 0 without gaps.
  for (std::size_t k = 0; k < kOmmLossKinds; ++k) {
    const OmmLossKind kind = static_cast<OmmLossKind>(k);
    const int sets = tally.sets_of(kind);
    if (sets == 0) continue;
    lines.push_back("      " + FitWidth(OmmLossKindName(kind), 17) + " " + std::to_string(sets) +
                    (sets == 1 ? " set" : " sets") + " lost digits, largest change " +
                    ChangeText(tally.largest_of(kind)) + std::string(UnitOf(kind)));
  }
  lines.push_back(SeparatorLine());
  return lines;
}

void LogOmmLosses(const Config& config, RunState& run, const std::vector<ElementSet>& sets, OutputFormat format) {
  LogLosses(config, run, sets, format);
}

void LogOmmLosses(const Config& config, RunState& run, const std::vector<const ElementSet*>& sets,
                  OutputFormat format) {
  LogLosses(config, run, sets, format);
}

}  // namespace quarvo
