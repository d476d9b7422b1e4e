#pragma once

#include <span>
#include <string>
#include <string_view>

// The names the screens' key tables give the keys, and how each screen reads a key value
// into one of them.
namespace quarvo {

namespace key_names {
inline constexpr std::string_view kUp = "Up";
inline constexpr std::string_view kDown = "Down";
inline constexpr std::string_view kLeft = "Left";
inline constexpr std::string_view kRight = "Right";
inline constexpr std::string_view kHome = "Home";
inline constexpr std::string_view kEnd = "End";
inline constexpr std::string_view kPgUp = "PgUp";
inline constexpr std::string_view kPgDn = "PgDn";
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kEsc = "\x1b";
inline constexpr std::string_view kBackspace = "\b";
}  // namespace key_names

// The name of a key value: upper-cased, then the cursor keys (Up, Down, Left, Right, Home,
// End, PgUp and PgDn) by the names above. Any other extended key stays as it is (character 0
// and its scan code), which no table names.
std::string KeyName(std::string_view key);

// A name that a screen reads as another.
struct KeyAlias {
  std::string_view name;
  std::string_view reads_as;
};

// How a screen reads its keys: KeyName, then the names of `aliases` replaced; with
// `unnamed_as_scan_code`, an extended key that KeyName leaves as it is reads as the character
// whose code is its scan code (Del as "S", F7 as "A").
struct KeyReading {
  std::span<const KeyAlias> aliases;
  bool unnamed_as_scan_code = false;
};

// A key value as `reading` reads it.
std::string ReadKeyAs(const KeyReading& reading, std::string_view key);

// The menus' key translation: every extended key but Up, Down, Home and End reads as the
// character of its scan code, so Left is "K", Right "M", PgUp "I", PgDn "Q", Ins "R" and
// Del "S".
inline constexpr KeyAlias kScanCodeLetters[] = {
    {key_names::kLeft, "K"},
    {key_names::kRight, "M"},
    {key_names::kPgUp, "I"},
    {key_names::kPgDn, "Q"},
};
inline constexpr KeyReading kMenuReading{kScanCodeLetters, true};

// The paged screens of the tools (the sort, the viewer, the select file creation): the
// cursor keys by name, every other extended key as its scan code's character.
inline constexpr KeyReading kPagingReading{{}, true};

// The editor's screens and the help: the cursor keys by name, every other extended key as
// it is, so it never reads as a letter that is a command there.
inline constexpr KeyReading kNamedReading{{}, false};

}  // namespace quarvo
