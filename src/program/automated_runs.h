#pragma once

namespace quarvo {

struct AppState;
struct Features;
class Screen;

// The unattended runs started from the command line; each ends the program.
// /C: AMSAT to NASA 2-Line conversion.
[[noreturn]] void RunConversion(AppState& state, Screen& screen, const Features& features);
// /E: the age of every set to the log.
[[noreturn]] void RunEpochDay(AppState& state, Screen& screen, const Features& features);
// /P: the selective output, after a checksum correction with /V.
[[noreturn]] void RunAutomatedProcessing(AppState& state, Screen& screen, const Features& features);

}  // namespace quarvo
