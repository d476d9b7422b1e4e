#include "checksums/in_place.h"

#include "core/backup_name.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "services/config.h"
#include "services/write_failure.h"

namespace quarvo {

std::optional<InPlaceRefusal> RefuseInPlace(const Config& config, const FilesInUse& files) {
  const std::string& input = config.input_file;
  if (const auto use = files.Conflict(input, FilePurpose::kInputInPlace)) {
    const std::string text(FileUseText(*use));
    return InPlaceRefusal{input + " is " + text, input, "in use as " + text};
  }
  if (const int error = fs::ReplaceableName(input, true)) {
    return InPlaceRefusal{input + " is " + NotReplaceableText(error), input, NotReplaceableReason(error)};
  }
  const std::string backup = BackupName(input);
  if (const int error = fs::ReplaceableName(backup, false)) {
    return InPlaceRefusal{"its backup " + backup + " is " + NotReplaceableText(error), backup,
                          NotReplaceableReason(error)};
  }
  const auto use = files.Conflict(backup, FilePurpose::kBackup);
  // A backup that is a second name of the input (a run ended between its two renames, or a
  // link the user made) is mended by the replacement: the backup keeps the old content.
  if (use && !(*use == FileUse::kInput && fs::IsSecondName(backup, input))) {
    // An input named like its own backup (DATA.BAK) would lose its only copy.
    if (*use == FileUse::kInput)
      return InPlaceRefusal{input + " would be its own backup; rename it first", input, "would be its own backup"};
    const std::string text(FileUseText(*use));
    return InPlaceRefusal{"its backup " + backup + " is " + text, backup, "in use as " + text};
  }
  return std::nullopt;
}

void NoteBackupMade(const Config& config, FilesInUse& files) {
  files.Made(FileUse::kBackup, BackupName(config.input_file));
}

}  // namespace quarvo
