#pragma once

#include <memory>
#include <string>

#include "files/printer.h"

namespace quarvo {

class FilesInUse;

// The printer the element editor prints on. When QUARVO_PRINTER names a file in use (the
// input, the select file, the log ...), pages are never appended to it: the printer cannot be
// reached, and `refusal` says why ("EL.TLE: in use as the input file, not written") for the
// log; otherwise `refusal` is empty.
std::unique_ptr<Printer> EditorPrinter(const FilesInUse& files, std::string& refusal);

}  // namespace quarvo
