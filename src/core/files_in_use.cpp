#include "core/files_in_use.h"

#include <algorithm>

#include "files/file_system.h"

namespace quarvo {

namespace {

constexpr FileUse kEveryUse[] = {
    FileUse::kInput,  FileUse::kSelect, FileUse::kConfiguration, FileUse::kNames,    FileUse::kLog,
    FileUse::kOutput, FileUse::kBackup, FileUse::kRepaired,      FileUse::kUnplaced,
};

// Whether a file of `use` may be taken for `purpose`. The log is written all the time and
// takes no other file; the names of the files that are only read may be any file but the
// log; a writer may write the one use it serves (and the output name, which is no file in
// use for anyone but the log).
bool Allows(FilePurpose purpose, FileUse use) {
  if (purpose == FilePurpose::kLog) return use == FileUse::kLog;
  if (use == FileUse::kLog) return false;
  if (purpose == FilePurpose::kInputName || purpose == FilePurpose::kSelectName ||
      purpose == FilePurpose::kOutputName || use == FileUse::kOutput) {
    return true;
  }
  switch (purpose) {
    case FilePurpose::kSelectFile: return use == FileUse::kSelect;
    // The input may be the repaired file this run made of the file named.
    case FilePurpose::kInputInPlace: return use == FileUse::kInput || use == FileUse::kRepaired;
    case FilePurpose::kBackup: return use == FileUse::kBackup;
    case FilePurpose::kRepair: return use == FileUse::kRepaired || use == FileUse::kUnplaced;
    case FilePurpose::kConfiguration: return use == FileUse::kConfiguration;
    default: return false;
  }
}

}  // namespace

void FilesInUse::Name(FileUse use, std::string_view name) {
  std::erase_if(followed_, [use](const auto& entry) { return entry.first == use; });
  auto named = std::find_if(named_.begin(), named_.end(), [use](const auto& entry) { return entry.first == use; });
  if (named == named_.end()) {
    named_.emplace_back(use, std::string(name));
  } else {
    named->second = name;
  }
}

void FilesInUse::Follow(FileUse use, const std::string& name) {
  std::erase_if(named_, [use](const auto& entry) { return entry.first == use; });
  auto followed =
      std::find_if(followed_.begin(), followed_.end(), [use](const auto& entry) { return entry.first == use; });
  if (followed == followed_.end()) {
    followed_.emplace_back(use, &name);
  } else {
    followed->second = &name;
  }
}

const std::string* FilesInUse::NameOf(FileUse use) const {
  for (const auto& [named_use, named_name] : named_) {
    if (named_use == use) return &named_name;
  }
  for (const auto& [followed_use, followed_name] : followed_) {
    if (followed_use == use) return followed_name;
  }
  return nullptr;
}

void FilesInUse::Made(FileUse use, std::string_view name) {
  for (const auto& [made_use, made_name] : made_) {
    if (made_use == use && made_name == name) return;
  }
  made_.emplace_back(use, std::string(name));
}

bool FilesInUse::HasMade(FileUse use) const {
  return std::any_of(made_.begin(), made_.end(), [use](const auto& entry) { return entry.first == use; });
}

std::optional<FileUse> FilesInUse::Conflict(std::string_view name, FilePurpose purpose,
                                            std::initializer_list<FileInUse> also) const {
  // The sets of standard input are read, never written: no writer takes its name.
  if (fs::IsStandardInput(name) && purpose != FilePurpose::kInputName) return FileUse::kInput;
  for (FileUse use : kEveryUse) {
    if (Allows(purpose, use)) continue;
    auto same = [&](std::string_view other) { return fs::IsSameFile(name, other); };
    if (const std::string* named = NameOf(use); named != nullptr && same(*named)) return use;
    for (const FileInUse& file : also) {
      if (file.use == use && same(file.name)) return use;
    }
    for (const auto& [made_use, made_name] : made_) {
      if (made_use == use && same(made_name)) return use;
    }
  }
  return std::nullopt;
}

std::string_view FileUseText(FileUse use) {
  switch (use) {
    case FileUse::kInput: return "the input file";
    case FileUse::kSelect: return "the select file";
    case FileUse::kConfiguration: return "the configuration file";
    case FileUse::kNames: return "the name file";
    case FileUse::kLog: return "the log file of this run";
    case FileUse::kOutput: return "the output file";
    case FileUse::kBackup: return "a backup made in this run";
    case FileUse::kRepaired: return "the repaired file of this run";
    case FileUse::kUnplaced: return "the unplaced lines of this run";
  }
  return "";
}

std::string InUseReason(FileUse use) { return "in use as " + std::string(FileUseText(use)) + ", not written"; }

}  // namespace quarvo
