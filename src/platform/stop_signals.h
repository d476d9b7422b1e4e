#pragma once

namespace quarvo {

// Losing the terminal (SIGHUP), SIGTERM and Ctrl-C (SIGINT) end the program the orderly
// way: the handler only notes the signal; the terminal backends end the program at their
// next drawing or key wait, which never falls inside the writing of a file, so the
// terminal is restored and every file is either whole or untouched.
void InstallStopSignals();

// The signal noted so far, 0 while none came.
int StopSignal();

// Throws the program's end (status 128 plus the signal, the reason for standard error) once
// a stop signal has been noted.
void EndOnStopSignal();

// After the terminal has been restored: ends the process by the noted signal as its default
// action would, so that the caller sees how the program ended. Returns when none was noted.
void RaiseStopSignal();

}  // namespace quarvo
