/*
 * Picks the editor's printer: a print file that conflicts with a file in use yields an unreachable
 * printer and a reason, otherwise the system printer.
 */
#include "editor/editor_printer.h"

#include "core/files_in_use.h"

namespace quarvo {

std::unique_ptr<Printer> EditorPrinter(const FilesInUse& files, std::string& refusal) {
  refusal.clear();
  const std::string target = PrinterFileName();
  if (!target.empty()) {
    if (const std::optional<FileUse> use = files.Conflict(target, FilePurpose::kNewFile)) {
      refusal = target + ": " + InUseReason(*use);
      return UnreachablePrinter();
    }
  }
  return SystemPrinter();
}

}  // namespace quarvo
