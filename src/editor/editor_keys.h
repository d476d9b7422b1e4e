#pragma once

#include <span>
#include <string>
#include <string_view>

#include "screen/key_table.h"
#include "screen/layout.h"
#include "screen/screen.h"

// The keys of the element editor's screens. The editor tells its extended keys apart by
// name, where the menus read them as the character of their scan code (Right as "M", PgDn
// as "Q"): in the editor M and Q are commands of their own.
namespace quarvo {

namespace editor_keys {
inline constexpr std::string_view kDown = "Down";
inline constexpr std::string_view kUp = "Up";
inline constexpr std::string_view kRight = "Right";
inline constexpr std::string_view kLeft = "Left";
inline constexpr std::string_view kPgDn = "PgDn";
inline constexpr std::string_view kPgUp = "PgUp";
inline constexpr std::string_view kHome = "Home";
inline constexpr std::string_view kEnd = "End";
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kEsc = "\x1b";
}  // namespace editor_keys

// A key value as the editor's key tables hold it: upper-cased, then the arrows, PgUp, PgDn,
// Home and End by the names above. Any other extended key stays as it is (character 0 and
// its scan code), which no table names.
std::string EditorKey(std::string_view key);

// The editor's key loop over `table`: `before_wait` draws what stands while a key is waited
// for (the heading, the set number), the clock ticks in MenuColors, and `act` gets each key's
// command in MainColors (`none` for a key the table does not hold) until it says to leave.
template <typename Command, typename BeforeWait, typename Act>
void RunEditorKeys(Screen& screen, const ColorScheme& colors, std::span<const KeyBinding<Command>> table, Command none,
                   BeforeWait before_wait, Act act) {
  const auto prepare = [&] {
    before_wait();
    screen.SetColors(colors.menu);
  };
  prepare();
  RunKeyLoop<Command>(screen, KeyWait::kWithClock, table, none, EditorKey, [&](Command command, const std::string&) {
    screen.SetColors(colors.main);
    if (act(command) == LoopNext::kLeave) return LoopNext::kLeave;
    prepare();
    return LoopNext::kStay;
  });
}

}  // namespace quarvo
