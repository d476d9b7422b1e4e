/*
 * Checks the scan code for four keys first and hands whatever does not match to MenuKey, whose
 * answer is returned unchanged.
 */
#include "tools/paging_keys.h"

#include "screen/keys.h"
#include "screen/menu.h"

namespace quarvo {

std::string PagingKey(std::string_view key) {
  switch (keys::ScanCode(key)) {
    case keys::kScanPgUp: return "PgUp";
    case keys::kScanPgDn: return "PgDn";
    case keys::kScanLeft: return "Left";
    case keys::kScanRight: return "Right";
    default: return MenuKey(key);
  }
}

}  // namespace quarvo
