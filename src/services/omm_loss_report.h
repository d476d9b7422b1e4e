#pragma once

#include <string>
#include <vector>

#include "core/element_set.h"
#include "core/omm_losses.h"
#include "services/config.h"
#include "services/output_format.h"
#include "services/run_state.h"

namespace quarvo {

// The log's report of what sets made from OMM records lost when they were written in a
// two-line form (NASA 2-Line or AMSAT), whose columns round the records' values: a line for
// each kind of value that lost digits in some set, with how many sets and the largest
// change, and the separator line. No lines when nothing was lost.
std::vector<std::string> OmmLossReport(const OmmLossTally& tally);

// Appends that report for `sets` just written in `format` to the log. An OMM output keeps
// the records' own values and loses nothing; nor do sets read in two-line form.
void LogOmmLosses(const Config& config, RunState& run, const std::vector<ElementSet>& sets, OutputFormat format);
void LogOmmLosses(const Config& config, RunState& run, const std::vector<const ElementSet*>& sets, OutputFormat format);

}  // namespace quarvo
