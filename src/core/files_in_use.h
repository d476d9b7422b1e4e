#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvo {

// What a file stands for in this run. The first six follow the names in force; the last
// three are files this run has made, which keep their use to the end of the run.
enum class FileUse {
  kInput,          // the input data file
  kSelect,         // the satellite select file
  kConfiguration,  // QUARVO.CFG
  kNames,          // SATNAME.DAT
  kLog,            // the log of this run
  kOutput,         // the output data file name: only the log must not be it
  kBackup,         // the old content of an input replaced in place
  kRepaired,       // FIXED.TLE
  kUnplaced,       // FAILED.TXT
};

// What a name is wanted for. A writer's own purpose allows the use it serves (the select
// file creation writes the select file in use anew, the correction replaces the input);
// every other use of the file stands in its way.
enum class FilePurpose {
  kInputName,      // named as the input data file
  kSelectName,     // named as the select file
  kOutputName,     // named as the output data file
  kLog,            // named as the log, or the log created anew
  kNewFile,        // written or deleted by a feature: an output, a copy, NODUPS.TLE, FIXCHECK.TLE
  kSelectFile,     // the select file made by the select file creation
  kInputInPlace,   // the input replaced by its corrected or stripped sets
  kBackup,         // the backup of the input replaced in place
  kRepair,         // FIXED.TLE and FAILED.TXT written by the repair
  kConfiguration,  // QUARVO.CFG written by the configuration editor
};

// A file in use for one question only: a file a feature reads while it writes (the AMSAT
// file being converted, the file the sort started from).
struct FileInUse {
  FileUse use;
  std::string_view name;
};

// The files in use, known in one place: every writer asks before it writes or deletes a
// file, and every place that sets a file name asks before it takes the name. Two spellings
// of a name, or two names of one file (a link), are one file.
class FilesInUse {
 public:
  // The file that has one of the uses that follow a name ("" for none), as a fixed name.
  void Name(FileUse use, std::string_view name);
  // The same for a name that changes while the run goes on: the guard keeps where the name
  // lives and reads it at every question, so it always asks about the name in force.
  // `name` must outlive the guard.
  void Follow(FileUse use, const std::string& name);
  // A file this run has made (a backup, FIXED.TLE, FAILED.TXT).
  void Made(FileUse use, std::string_view name);
  // A file in use to the end of the run beside the one name of its use: each input of a
  // run that reads several.
  void Hold(FileUse use, std::string_view name) { Made(use, name); }
  // Whether this run has made a file of that use.
  bool HasMade(FileUse use) const;

  // The first use of the file `name` stands for that keeps it from `purpose`, or none.
  // `also` are files in use for this question only.
  std::optional<FileUse> Conflict(std::string_view name, FilePurpose purpose,
                                  std::initializer_list<FileInUse> also = {}) const;

 private:
  // The file that stands for `use` now, or none.
  const std::string* NameOf(FileUse use) const;

  std::vector<std::pair<FileUse, std::string>> named_;
  std::vector<std::pair<FileUse, const std::string*>> followed_;
  std::vector<std::pair<FileUse, std::string>> made_;
};

// What the use is, as the screens and the log say it: "the input file", "the log file of
// this run" ...
std::string_view FileUseText(FileUse use);

// The plain reason for a file left alone because of its use, as standard error gives it:
// "in use as the select file, not written".
std::string InUseReason(FileUse use);

}  // namespace quarvo
