#pragma once

#include <string>
#include <string_view>

// Key values as the features see them: empty when no key is waiting, one character for an
// ordinary key, or character 0 followed by the scan code for an extended key.
namespace quarvo::keys {

inline constexpr int kScanF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr int kScanHome = 71;
inline constexpr int kScanUp = 72;
inline constexpr int kScanPgUp = 73;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanDown = 80;
inline constexpr int kScanPgDn = 81;
inline constexpr int kScanIns = 82;
inline constexpr int kScanDel = 83;
inline constexpr int kScanF11 = 133;
inline constexpr int kScanF12 = 134;

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";

inline std::string Extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }
inline bool IsExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }
inline int ScanCode(std::string_view key) { return IsExtended(key) ? static_cast<unsigned char>(key[1]) : -1; }

inline const std::string kUp = Extended(kScanUp);
inline const std::string kDown = Extended(kScanDown);
inline const std::string kLeft = Extended(kScanLeft);
inline const std::string kRight = Extended(kScanRight);
inline const std::string kHome = Extended(kScanHome);
inline const std::string kEnd = Extended(kScanEnd);
inline const std::string kPgUp = Extended(kScanPgUp);
inline const std::string kPgDn = Extended(kScanPgDn);
inline const std::string kIns = Extended(kScanIns);
inline const std::string kDel = Extended(kScanDel);

}  // namespace quarvo::keys
