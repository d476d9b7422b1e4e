#pragma once

#include <string>

namespace quarvo {

// Losing the terminal (SIGHUP), SIGTERM and Ctrl-C (SIGINT) end the program the orderly
// way: the handler only notes the signal; the terminal backends end the program at their
// next wait for a key (which the signal cuts short). No file is being written while a key
// is awaited, so the terminal is restored and every file is either whole or untouched. A
// job that waits for no key (the unattended runs) is finished first.
void InstallStopSignals();

// Notes a terminal found gone as its hang-up: it may be lost with no SIGHUP reaching the
// program (while a command interpreter the program started held the terminal, or under
// nohup), and the program then ends the same way.
void NoteTerminalLost();

// The reason for standard error once a stop signal has been noted, "" while none came.
std::string StopSignalReason();

// Throws the program's end (status 128 plus the signal, the reason for standard error) once
// a stop signal has been noted.
void EndOnStopSignal();

// After the terminal has been restored: ends the process by the noted signal as its default
// action would, so that the caller sees how the program ended. Returns when none was noted.
void RaiseStopSignal();

}  // namespace quarvo
