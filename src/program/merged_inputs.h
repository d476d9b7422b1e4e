#pragma once

namespace quarvo {

struct AppState;
struct Features;
class Screen;

// Loads the input file in force for an unattended run, under "LOADING SATELLITE ELEMENTS";
// an input that cannot be opened ends the run with the start-error screen and its log line.
void LoadInputForRun(AppState& state, Screen& screen);

// Whether the unattended run reads more than one input as one catalogue (/I given more
// than once) or keeps the newest set of each catalog number (--newest).
bool MergesInputs(const AppState& state);

// Before an unattended run loads anything: the checksum correction in place (/V) works on
// one input file as it stands, so it is refused, with a one-line reason and status 1, when
// the run merges several inputs or keeps only the newest sets; so is the AMSAT conversion
// (/C) of more than one file.
void RefuseMergeWithOneFileJob(const AppState& state, Screen& screen);

// Loads every /I of the run in order, each in its own form (two-line, AMSAT is not read,
// any OMM form), into the one table of the run (state.table), which every step then takes
// as its input; with --newest the newest set of each catalog number is kept. The log says
// what was read from each file. An input that cannot be opened ends the run with the
// start-error screen; one that cannot be loaded ends it as not done (status 1).
void LoadMergedInputs(AppState& state, Screen& screen, const Features& features);

}  // namespace quarvo
