#include "screen/key_names.h"

#include "screen/keys.h"
#include "text/text.h"

namespace quarvo {

namespace {

struct NamedKey {
  int scan;
  std::string_view name;
};

constexpr NamedKey kNamedKeys[] = {
    {keys::kScanUp, key_names::kUp},       {keys::kScanDown, key_names::kDown}, {keys::kScanLeft, key_names::kLeft},
    {keys::kScanRight, key_names::kRight}, {keys::kScanHome, key_names::kHome}, {keys::kScanEnd, key_names::kEnd},
    {keys::kScanPgUp, key_names::kPgUp},   {keys::kScanPgDn, key_names::kPgDn},
};

}  // namespace

std::string KeyName(std::string_view key) {
  // Upper-cased first, as the keys have always been read: a scan code that is a small letter
  // reads as the one of its capital.
  std::string upper = ToUpper(key);
  const int scan = keys::ScanCode(upper);
  for (const NamedKey& named : kNamedKeys) {
    if (named.scan == scan) return std::string(named.name);
  }
  return upper;
}

std::string ReadKeyAs(const KeyReading& reading, std::string_view key) {
  std::string name = KeyName(key);
  for (const KeyAlias& alias : reading.aliases) {
    if (alias.name == name) return std::string(alias.reads_as);
  }
  if (reading.unnamed_as_scan_code && keys::IsExtended(name)) return std::string(1, name[1]);
  return name;
}

}  // namespace quarvo
