#include "core/files_in_use.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "support/harness.h"

namespace quarvo {
namespace {

using testing::TempDir;
using testing::WriteFile;

// The files in use of a run on EL.TLE with the select file AM.SEL, the log QUARVO.LOG, the
// output OUT.TLE, and a backup and FIXED.TLE it has made.
FilesInUse RunOnElTle() {
  FilesInUse files;
  files.Name(FileUse::kInput, "EL.TLE");
  files.Name(FileUse::kSelect, "AM.SEL");
  files.Name(FileUse::kConfiguration, "QUARVO.CFG");
  files.Name(FileUse::kNames, "SATNAME.DAT");
  files.Name(FileUse::kLog, "QUARVO.LOG");
  files.Name(FileUse::kOutput, "OUT.TLE");
  files.Made(FileUse::kBackup, "EL.BAK");
  files.Made(FileUse::kRepaired, "FIXED.TLE");
  files.Made(FileUse::kUnplaced, "FAILED.TXT");
  return files;
}

TEST(FilesInUse, EachPurposeMayTakeItsOwnUseAndNoOther) {
  struct Case {
    const char* name;
    FilePurpose purpose;
    std::optional<FileUse> conflict;
  };
  const Case cases[] = {
      // A writer of a new file takes no file in use, but the output name.
      {"el.tle", FilePurpose::kNewFile, FileUse::kInput},
      {"./EL.TLE", FilePurpose::kNewFile, FileUse::kInput},
      {"am.sel", FilePurpose::kNewFile, FileUse::kSelect},
      {"quarvo.cfg", FilePurpose::kNewFile, FileUse::kConfiguration},
      {"satname.dat", FilePurpose::kNewFile, FileUse::kNames},
      {"quarvo.log", FilePurpose::kNewFile, FileUse::kLog},
      {"el.bak", FilePurpose::kNewFile, FileUse::kBackup},
      {"fixed.tle", FilePurpose::kNewFile, FileUse::kRepaired},
      {"failed.txt", FilePurpose::kNewFile, FileUse::kUnplaced},
      {"out.tle", FilePurpose::kNewFile, std::nullopt},
      {"other.tle", FilePurpose::kNewFile, std::nullopt},
      // Each writer's own purpose.
      {"AM.SEL", FilePurpose::kSelectFile, std::nullopt},
      {"EL.TLE", FilePurpose::kSelectFile, FileUse::kInput},
      {"EL.TLE", FilePurpose::kInputInPlace, std::nullopt},
      {"AM.SEL", FilePurpose::kInputInPlace, FileUse::kSelect},
      {"EL.BAK", FilePurpose::kBackup, std::nullopt},
      {"EL.TLE", FilePurpose::kBackup, FileUse::kInput},
      {"QUARVO.LOG", FilePurpose::kBackup, FileUse::kLog},
      {"FIXED.TLE", FilePurpose::kRepair, std::nullopt},
      {"FAILED.TXT", FilePurpose::kRepair, std::nullopt},
      {"SATNAME.DAT", FilePurpose::kRepair, FileUse::kNames},
      {"QUARVO.CFG", FilePurpose::kConfiguration, std::nullopt},
      {"EL.TLE", FilePurpose::kConfiguration, FileUse::kInput},
      // Names of files that are only read may be anything but the log.
      {"QUARVO.CFG", FilePurpose::kInputName, std::nullopt},
      {"FAILED.TXT", FilePurpose::kSelectName, std::nullopt},
      {"QUARVO.LOG", FilePurpose::kInputName, FileUse::kLog},
      {"QUARVO.LOG", FilePurpose::kSelectName, FileUse::kLog},
      {"QUARVO.LOG", FilePurpose::kOutputName, FileUse::kLog},
      // The log takes no file in use but itself, not even the output name.
      {"QUARVO.LOG", FilePurpose::kLog, std::nullopt},
      {"EL.TLE", FilePurpose::kLog, FileUse::kInput},
      {"OUT.TLE", FilePurpose::kLog, FileUse::kOutput},
      {"EL.BAK", FilePurpose::kLog, FileUse::kBackup},
      {"", FilePurpose::kNewFile, std::nullopt},
  };
  const FilesInUse files = RunOnElTle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.Conflict(c.name, c.purpose), c.conflict);
  }
}

TEST(FilesInUse, TheInputMayBeReplacedInPlaceWhenItIsTheRepairedFileButNotRepairedOver) {
  FilesInUse files;
  files.Name(FileUse::kInput, "FIXED.TLE");
  files.Made(FileUse::kRepaired, "FIXED.TLE");
  EXPECT_EQ(files.Conflict("FIXED.TLE", FilePurpose::kInputInPlace), std::nullopt);
  EXPECT_EQ(files.Conflict("FIXED.TLE", FilePurpose::kRepair), FileUse::kInput);
}

TEST(FilesInUse, ALinkToAFileInUseIsThatFile) {
  TempDir dir;
  WriteFile("store.tle", "sets\r\n");
  ASSERT_EQ(::symlink("store.tle", "link.tle"), 0);
  FilesInUse files;
  files.Name(FileUse::kInput, "LINK.TLE");
  EXPECT_EQ(files.Conflict("STORE.TLE", FilePurpose::kNewFile), FileUse::kInput);
  EXPECT_EQ(files.Conflict("STORE.TLE", FilePurpose::kLog), FileUse::kInput);
}

TEST(FilesInUse, AFileInUseForOneQuestionCountsOnlyForIt) {
  FilesInUse files;
  files.Name(FileUse::kLog, "QUARVO.LOG");
  EXPECT_EQ(files.Conflict("KEPS.TXT", FilePurpose::kNewFile, {{FileUse::kInput, "keps.txt"}}), FileUse::kInput);
  EXPECT_EQ(files.Conflict("KEPS.TXT", FilePurpose::kNewFile), std::nullopt);
  // A name changed is the new name in use; the old one is free.
  files.Name(FileUse::kLog, "OTHER.LOG");
  EXPECT_EQ(files.Conflict("QUARVO.LOG", FilePurpose::kNewFile), std::nullopt);
  EXPECT_EQ(files.Conflict("other.log", FilePurpose::kNewFile), FileUse::kLog);
}

TEST(FilesInUse, AFollowedNameIsReadWhereItLivesAtEveryQuestion) {
  std::string input = "EL.TLE";
  FilesInUse files;
  files.Follow(FileUse::kInput, input);
  EXPECT_EQ(files.Conflict("el.tle", FilePurpose::kNewFile), FileUse::kInput);
  input = "NEW.TLE";
  EXPECT_EQ(files.Conflict("EL.TLE", FilePurpose::kNewFile), std::nullopt);
  EXPECT_EQ(files.Conflict("new.tle", FilePurpose::kNewFile), FileUse::kInput);
  // A fixed name given afterwards takes the use's place: the followed name no longer counts.
  files.Name(FileUse::kInput, "FIXED.TLE");
  EXPECT_EQ(files.Conflict("NEW.TLE", FilePurpose::kNewFile), std::nullopt);
  EXPECT_EQ(files.Conflict("fixed.tle", FilePurpose::kNewFile), FileUse::kInput);
}

TEST(FilesInUse, TheReasonSaysWhatTheFileIsInUseAs) {
  EXPECT_EQ(InUseReason(FileUse::kSelect), "in use as the select file, not written");
  EXPECT_EQ(InUseReason(FileUse::kBackup), "in use as a backup made in this run, not written");
  EXPECT_EQ(FileUseText(FileUse::kLog), "the log file of this run");
}

}  // namespace
}  // namespace quarvo
