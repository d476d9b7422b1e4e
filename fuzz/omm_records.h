#pragma once

// What the OMM reader targets check of every text: a text that is not well-formed gives no
// record, and every record that makes a set makes one that the format test passes, with
// lines of 69 columns, the same catalog number on both and right check digits; the losses
// of such a set are those of its own fields.
#include "core/checksum.h"
#include "core/omm_losses.h"
#include "core/omm_parse.h"
#include "core/omm_to_set.h"
#include "core/set_format.h"

namespace quarvo::fuzz {

inline void CheckOmmParse(const OmmParse& parse) {
  if (!parse.malformed.empty() && !parse.records.empty()) __builtin_trap();
  for (const ParsedOmmRecord& parsed : parse.records) {
    const OmmSetMade made = MakeSetFromOmm(*parsed.record);
    if (!made.set) {
      if (made.rejection.reason.empty()) __builtin_trap();
      continue;
    }
    const ElementSet& set = *made.set;
    if (!HasSetFormat(set.line1, set.line2) || !AreInLine(set.line1, set.line2)) __builtin_trap();
    if (!PassesChecksum(set.line1, kPlusValueDefault) || !PassesChecksum(set.line2, kPlusValueDefault)) {
      __builtin_trap();
    }
    for (const OmmLoss& loss : LossesOf(set).kinds) {
      if (!loss.lost && loss.change != 0) __builtin_trap();
    }
  }
}

}  // namespace quarvo::fuzz
