#pragma once

#include <span>
#include <string>
#include <string_view>

#include "screen/key_names.h"
#include "screen/labelled_text.h"

namespace quarvo {

class Screen;

// A key and the command it stands for on a screen. `key` is compared with the key as the
// screen's reading gives it (ReadKeyAs: upper-cased, the cursor keys by name). Where the
// screen lists its keys (a command row, a menu's items), `label` is the key's text there, so
// the list and the bindings cannot drift apart; a binding without a text is not listed.
template <typename Command>
struct KeyBinding {
  std::string_view key;
  Command command;
  LabelledText label{};
};

// The command of the first binding for `key`, or `none` when the table has no binding for it.
template <typename Command>
constexpr Command CommandFor(std::span<const KeyBinding<Command>> table, std::string_view key, Command none) {
  for (const KeyBinding<Command>& binding : table) {
    if (binding.key == key) return binding.command;
  }
  return none;
}

// Writes the labels of the table's bindings at their places in their roles' colours, in table
// order, as DrawTexts writes a table of texts.
template <typename Command>
void DrawKeyLabels(Screen& screen, const ColorScheme& colors, std::span<const KeyBinding<Command>> table) {
  for (const KeyBinding<Command>& binding : table) {
    if (!binding.label.text.empty()) DrawTexts(screen, colors, std::span(&binding.label, 1));
  }
}

// How a screen waits for its keys: with the clock ticking in the title box, or without.
enum class KeyWait { kWithClock, kKeyOnly };

// What a screen does after acting on a key.
enum class LoopNext { kStay, kLeave };

// The key loop every screen runs: waits for a key as `wait` says, reads it as `reading` says,
// looks its command up, and hands the command and the key as read to `act`, until `act` says
// to leave. Keys the table does not hold reach `act` as `none`, so a screen decides itself
// whether they do anything.
template <typename Command, typename Act>
void RunKeyLoop(Screen& screen, KeyWait wait, std::span<const KeyBinding<Command>> table, Command none,
                const KeyReading& reading, Act act);

// The wait of one pass of RunKeyLoop.
std::string WaitForKey(Screen& screen, KeyWait wait);

template <typename Command, typename Act>
void RunKeyLoop(Screen& screen, KeyWait wait, std::span<const KeyBinding<Command>> table, Command none,
                const KeyReading& reading, Act act) {
  for (;;) {
    const std::string key = ReadKeyAs(reading, WaitForKey(screen, wait));
    if (act(CommandFor(table, key, none), key) == LoopNext::kLeave) return;
  }
}

}  // namespace quarvo
