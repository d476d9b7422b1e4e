#pragma once

#include <optional>
#include <string>

namespace quarvo {

class FilesInUse;
struct Config;

// Why the input file cannot be replaced in place with its old content kept under its
// backup name (BackupName): the input, or the backup, is a file in use for something else,
// read-only, or no regular file.
struct InPlaceRefusal {
  std::string text;    // for the screen and the log: "DATA.BAK would be its own backup; rename it first"
  std::string file;    // the file left alone, for standard error
  std::string reason;  // the plain reason there: "would be its own backup"
};

// Asks the files in use whether config.input_file may be replaced in place keeping a
// backup: none when it may.
std::optional<InPlaceRefusal> RefuseInPlace(const Config& config, const FilesInUse& files);

// Notes the backup of the input, just made, as a file this run has made: no later step
// writes over it.
void NoteBackupMade(const Config& config, FilesInUse& files);

}  // namespace quarvo
