#pragma once

#include <span>
#include <string>

#include "screen/key_names.h"
#include "screen/key_table.h"
#include "screen/layout.h"
#include "screen/screen.h"

// The key loop of the element editor's screens. The editor tells its extended keys apart by
// name, where the menus read them as the character of their scan code (Right as "M", PgDn
// as "Q"): in the editor M and Q are commands of their own.
namespace quarvo {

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
  RunKeyLoop<Command>(screen, KeyWait::kWithClock, table, none, kNamedReading,
                      [&](Command command, const std::string&) {
                        screen.SetColors(colors.main);
                        if (act(command) == LoopNext::kLeave) return LoopNext::kLeave;
                        prepare();
                        return LoopNext::kStay;
                      });
}

}  // namespace quarvo
