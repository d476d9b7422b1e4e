#pragma once

#include <functional>
#include <vector>

#include "checksums/checksum_report.h"
#include "core/element_set.h"

namespace quarvo {

// The passes of the checks over the lines of a table: they touch no screen and no file, and
// tell how far they have come through a progress callback, which the menu actions draw.

// How far a pass has come: the number of the set just done (from 1) and the lines found so
// far (failing, corrected or stripped of a "+"). Told at the first set, every 64th after it
// and the last (DrawnDuringRun), the sets whose numbers the screens show; may be empty.
using PassProgress = std::function<void(int set, int lines)>;

// The lines of `table` whose stored check digit is not the one computed with `plus_value`
// as the value of "+": an entry for each, in table order, line 1 before line 2.
std::vector<ChecksumReportEntry> FailingLines(const ElementTable& table, int plus_value, const PassProgress& progress);

// Puts the computed check digit (with `plus_value` for "+") into every line of `table`
// whose stored digit differs: an entry for each line corrected, in table order.
std::vector<ChecksumReportEntry> CorrectCheckDigits(ElementTable& table, int plus_value, const PassProgress& progress);

// Replaces every "+" of line 1 and line 2 of the sets in `table` by a blank, each moving the
// line's check digit on by one (9 becomes 0; a "+" in the check digit's column itself is
// blanked first, so it reads as 0 and becomes 1). The number of "+" replaced.
int StripPlusSignsFrom(ElementTable& table, const PassProgress& progress);

}  // namespace quarvo
