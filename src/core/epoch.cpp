#include "core/epoch.h"

#include "screen/number_format.h"
#include "screen/text.h"

namespace quarvo {

EpochStamp ReadEpoch(std::string_view line1) {
  return EpochStamp{static_cast<int>(WholeNumberOf(Columns(line1, 19, 20))), ParseNumber(Columns(line1, 21, 32))};
}

bool IsLaterEpoch(const EpochStamp& a, const EpochStamp& b) {
  return a.year > b.year || (a.year == b.year && a.day > b.day);
}

}  // namespace quarvo
