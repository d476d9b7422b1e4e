#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/element_columns.h"
#include "core/element_set.h"
#include "core/omm_losses.h"
#include "core/omm_record.h"

namespace quarvo {

// Why a record cannot become a set: the keyword at fault and what is wrong with its value
// ("missing", "\"abc\" is not a number", "1.02 is an eccentricity of 1 or more").
struct OmmRejection {
  std::string keyword;
  std::string reason;
};

// What a field of the made set lost of the record's value.
struct OmmFieldLoss {
  LineField field;
  OmmLossKind kind = OmmLossKind::kEpoch;
  OmmLoss loss;
};

// A record in the two-line columns: the name line from OBJECT_NAME, line 1 and line 2 with
// every field in its columns and fresh check digits, and what each field lost; or why it
// cannot be done.
struct OmmConversion {
  bool made = false;
  SetName name;
  SetLine line1;
  SetLine line2;
  std::vector<OmmFieldLoss> losses;  // only the fields that lost digits
  OmmRejection rejection;            // when not made
};
OmmConversion ConvertOmmRecord(const OmmRecord& record);

// The set of a record, which it keeps (ElementSet::omm) with the lines it was made with; or
// why there is none.
struct OmmSetMade {
  std::optional<ElementSet> set;
  OmmRejection rejection;
};
OmmSetMade MakeSetFromOmm(OmmRecord record);
// The same for a record read from a file, where the reader made it: the set, when made,
// takes the record over (the pointer is left empty); otherwise the record stays as it was
// and `why` says why.
std::optional<ElementSet> MakeSetTakingOmm(std::shared_ptr<OmmRecord>& record, OmmRejection& why);

}  // namespace quarvo
