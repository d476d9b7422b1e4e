/*
 * Decides whether the input file may be replaced in place by asking about two names, the input
 * first and then its backup, and registers the backup once it is made. The first conflict found is
 * the one reported.
 */
#include "checksums/in_place.h"

#include "checksums/backup_name.h"
#include "platform/file_system.h"
#include "shell/app_state.h"

namespace quarvo {

std::optional<InPlaceRefusal> RefuseInPlace(AppState& state) {
  const std::string& input = state.config.input_file;
  if (const auto use = FileConflict(state, input, FilePurpose::kInputInPlace)) {
    const std::string text(FileUseText(*use));
    return InPlaceRefusal{input + " is " + text, input, "in use as " + text};
  }
  const std::string backup = BackupName(input);
  if (const auto use = FileConflict(state, backup, FilePurpose::kBackup)) {
    // An input named like its own backup (DATA.BAK) would lose its only copy.
    if (*use == FileUse::kInput)
      return InPlaceRefusal{input + " would be its own backup; rename it first", input, "would be its own backup"};
    const std::string text(FileUseText(*use));
    return InPlaceRefusal{"its backup " + backup + " is " + text, backup, "in use as " + text};
  }
  return std::nullopt;
}

bool InputStaysInMemory(const AppState& state) { return fs::IsStandardInput(state.config.input_file); }

// Belongs after a successful write: the name is worked out from the input name again, so that must
// not change in between.
void NoteBackupMade(AppState& state) { state.files.Made(FileUse::kBackup, BackupName(state.config.input_file)); }

}  // namespace quarvo
