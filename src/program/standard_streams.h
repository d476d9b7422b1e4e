#pragma once

#include <string>

namespace quarvo {

struct AppState;
class Screen;

// The file name "-" of /I- and /O-. In an unattended run it stands for standard input and
// standard output; everywhere else it is a file of that name.
inline constexpr const char* kStreamName = "-";

// For an unattended run, before anything is read or written: /O- makes standard output the
// output file (written under its exact name, so without the epoch-day extension), and /I-
// reads the whole of standard input once as the input file, which the run then reads under
// the name "(standard input)" as it reads a file. Standard input that is a terminal is
// refused at once (status 1), as is one that cannot be read to its end.
void TakeStandardStreams(AppState& state, Screen& screen);

// The output part of TakeStandardStreams alone: /O- makes standard output the output file.
void TakeStandardOutput(AppState& state);

// The name an unattended run reads the input `name` under: "(standard input)" for "-",
// standard input then taken whole (once), or refused as above; any other name as it is.
std::string InputNameForRun(AppState& state, Screen& screen, const std::string& name);

}  // namespace quarvo
