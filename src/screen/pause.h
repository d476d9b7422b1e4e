#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screen/cell.h"
#include "screen/key_table.h"
#include "screen/layout.h"

namespace quarvo {

class Screen;

// The texts with which screens wait for a key.
inline constexpr std::string_view kAnyKeyToContinue = "Any Key to Continue ";
inline constexpr std::string_view kPressAnyKeyToContinue = "Press Any Key to Continue";
inline constexpr std::string_view kHitAnyKeyToContinue = "        Hit any Key to Continue    ";
inline constexpr std::string_view kHitReturnToContinue = "HIT RETURN to CONTINUE";
inline constexpr std::string_view kHitReturnToContinueMixed = "Hit Return to Continue";
inline constexpr std::string_view kAnyOtherKeyToContinue = "Any other Key to Continue";
inline constexpr std::string_view kAnyKeyToContinueBoxed = " ANY KEY TO CONTINUE ";
inline constexpr std::string_view kAnyKeyExitsHelp = "Any Key Exits Help";

// One pause: optionally a row cleared, the prompt text written, a key waited for.
struct Pause {
  std::string_view text = kAnyKeyToContinue;
  layout::Position at = layout::kPausePrompt;
  ColorPair colors{7, 0};  // the prompt's colours
  // With the clock ticking at row 2, column 35 (WaitKeyWithClock), or for a key alone.
  KeyWait wait = KeyWait::kWithClock;
  // The colours the clock ticks in; the prompt's colours when not given.
  std::optional<ColorPair> clock_colors = std::nullopt;
  // Cleared before the prompt is written (for example row 24's interior), in `clear_colors`
  // (the prompt's colours when not given).
  std::optional<layout::Area> clear = std::nullopt;
  std::optional<ColorPair> clear_colors = std::nullopt;
  // The colours set once the key has come; left as they are when not given.
  std::optional<ColorPair> after = std::nullopt;
};

// Shows the pause and waits for its key; returns the key value. An empty `text` writes
// nothing and only waits.
std::string PauseForKey(Screen& screen, const Pause& pause);

}  // namespace quarvo
