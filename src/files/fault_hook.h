#pragma once

#include <string_view>

namespace quarvo::fs {

// The steps of writing a file at which the host can fail. The program itself never makes
// one fail: the answers below are "never" (weak definitions that a test build replaces with
// its own injected faults, to show what a writer does when the host fails one step).
enum class FaultStep {
  kOpen,    // opening a file for writing (also the new file beside a replaced one)
  kWrite,   // one write of bytes: a line of TextWriter, a piece of the content of ReplaceFile
  kRename,  // moving a replacement or its backup into place, RenameFile
};

// Whether the host fails this step of writing the file `name`; errno then holds its error.
// A write that fails puts the first half of its bytes on disk first, as a disk that fills
// up does.
bool FaultStrikes(FaultStep step, std::string_view name);
// Whether a failure waits for a step: writers then write line by line, so that it strikes
// one line.
bool FaultArmed();

}  // namespace quarvo::fs
