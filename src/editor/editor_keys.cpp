#include "editor/editor_keys.h"

#include "screen/keys.h"
#include "text/text.h"

namespace quarvo {

std::string EditorKey(std::string_view key) {
  // Upper-cased first, as the keys have always been read: a scan code that is a small
  // letter reads as the one of its capital.
  std::string upper = ToUpper(key);
  switch (keys::ScanCode(upper)) {
    case keys::kScanDown: return std::string(editor_keys::kDown);
    case keys::kScanUp: return std::string(editor_keys::kUp);
    case keys::kScanRight: return std::string(editor_keys::kRight);
    case keys::kScanLeft: return std::string(editor_keys::kLeft);
    case keys::kScanPgDn: return std::string(editor_keys::kPgDn);
    case keys::kScanPgUp: return std::string(editor_keys::kPgUp);
    case keys::kScanHome: return std::string(editor_keys::kHome);
    case keys::kScanEnd: return std::string(editor_keys::kEnd);
    default: return upper;
  }
}

}  // namespace quarvo
