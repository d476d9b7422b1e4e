#include "core/epoch.h"

#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

EpochStamp ReadEpoch(std::string_view line1) {
  return EpochStamp{static_cast<int>(WholeNumberOf(Columns(line1, 19, 20))), ParseNumber(Columns(line1, 21, 32))};
}

bool IsLaterEpoch(const EpochStamp& a, const EpochStamp& b) {
  return a.year > b.year || (a.year == b.year && a.day > b.day);
}

}  // namespace quarvo
