#include "files/replacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "support/harness.h"
#include "support/write_faults.h"

namespace quarvo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(ReplaceFile, KeepsTheOldContentAsBackup) {
  TempDir dir;
  WriteFile("elements.tle", "old\r\n");
  WriteFile("ELEMENTS.BAK", "older\r\n");
  EXPECT_EQ(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"new"}), fs::kOk);
  EXPECT_EQ(ReadFile("elements.tle"), "new\r\n");
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "old\r\n");
}

TEST(ReplaceFile, AFailedWriteLeavesTheOriginalUntouched) {
  TempDir dir;
  WriteFile("elements.tle", "old\r\n");
  // The new content cannot be written: the disk is full.
  fs::InjectFault(fs::FaultStep::kWrite, 1, ENOSPC, "ELEMENTS.TLE");
  EXPECT_NE(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"new"}), fs::kOk);
  fs::ClearFault();
  EXPECT_EQ(ReadFile("elements.tle"), "old\r\n");
  EXPECT_FALSE(testing::FileExists("ELEMENTS.BAK"));
}

// Names in the current folder that the safe replacement uses for its temporary files.
std::vector<std::string> TemporaryFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".quarvo-", 0) == 0) names.push_back(name);
  }
  return names;
}

mode_t ModeOf(const char* name) {
  struct stat st {};
  ::stat(name, &st);
  return st.st_mode & 07777;
}

TEST(ReplaceFile, ThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  TempDir dir;
  ASSERT_EQ(::mkdir("data", 0755), 0);
  WriteFile("data/real.tle", "old\r\n");
  ASSERT_EQ(::symlink("data/real.tle", "LINK.TLE"), 0);
  EXPECT_EQ(fs::ReplaceFile("link.tle", "LINK.BAK", {"new"}), fs::kOk);
  struct stat st {};
  ASSERT_EQ(::lstat("LINK.TLE", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile("data/real.tle"), "new\r\n");
  EXPECT_EQ(ReadFile("LINK.BAK"), "old\r\n");
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST(ReplaceFile, KeepsTheModeOfTheFileAndOfItsBackup) {
  TempDir dir;
  for (mode_t mode : {0600, 0644, 0640}) {
    WriteFile("ELEMENTS.TLE", "old\r\n");
    ASSERT_EQ(::chmod("ELEMENTS.TLE", mode), 0);
    ::unlink("ELEMENTS.BAK");
    EXPECT_EQ(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"new"}), fs::kOk);
    EXPECT_EQ(ModeOf("ELEMENTS.TLE"), mode) << std::oct << mode;
    EXPECT_EQ(ModeOf("ELEMENTS.BAK"), mode) << std::oct << mode;
    EXPECT_EQ(ReadFile("ELEMENTS.TLE"), "new\r\n");
    ::unlink("ELEMENTS.TLE");
  }
}

TEST(ReplaceFile, RefusesWhatIsNotARegularFileAndLeavesItInPlace) {
  TempDir dir;
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  ASSERT_EQ(::mkdir("folder", 0755), 0);
  std::vector<std::string> names = {"pipe", "folder"};
  // A copy of the "full" device where the system allows making one (as root).
  if (::mknod("full", S_IFCHR | 0666, makedev(1, 7)) == 0) names.push_back("full");
  for (const auto& name : names) {
    struct stat before {};
    ASSERT_EQ(::stat(name.c_str(), &before), 0);
    EXPECT_EQ(fs::ReplaceFile(name, "", {"new"}), fs::kPathFileAccess) << name;
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode) << name;
    EXPECT_EQ(after.st_ino, before.st_ino) << name;
  }
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST(ReplaceFile, AFileThatIsItsOwnBackupNameIsNotReplaced) {
  TempDir dir;
  WriteFile("data.bak", "old\r\n");
  EXPECT_EQ(fs::ReplaceFile("DATA.BAK", "DATA.BAK", {"new"}), fs::kFileAlreadyExists);
  EXPECT_EQ(ReadFile("data.bak"), "old\r\n");
}

TEST(ReplaceFile, AWritePastTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
  TempDir dir;
  WriteFile("ELEMENTS.TLE", "old\r\n");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int error =
      fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", std::vector<std::string>(200, std::string(69, '1')));
  const int log_error = fs::AppendLines("QUARVO.LOG", std::vector<std::string>(200, std::string(69, '1')));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(error, fs::kDiskFull);
  EXPECT_EQ(log_error, fs::kDiskFull);
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), "old\r\n");
  EXPECT_FALSE(testing::FileExists("ELEMENTS.BAK"));
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST(ReplaceFile, AnyFailingStepLeavesTheFileAndItsOlderBackupAsTheyWere) {
  // The steps of a replacement with a backup: 1st open/write the new content, 2nd open the
  // backup's name for the old file (or, for a file with a second name, open/write the backup
  // copy), 1st rename the backup, 2nd rename the new file.
  struct Case {
    fs::FaultStep step;
    int nth;
    int host_error;
    int error;
    const char* backup;        // once the backup is in place it holds the file's present content
    bool second_name = false;  // the file has another name too, so the backup is a copy
  };
  const Case cases[] = {
      {fs::FaultStep::kOpen, 1, EACCES, fs::kPermissionDenied, "older\r\n"},
      {fs::FaultStep::kOpen, 2, ENOENT, fs::kPathNotFound, "older\r\n"},
      {fs::FaultStep::kOpen, 2, ENOENT, fs::kPathNotFound, "older\r\n", true},
      {fs::FaultStep::kWrite, 1, ENOSPC, fs::kDiskFull, "older\r\n"},
      {fs::FaultStep::kWrite, 2, EFBIG, fs::kDiskFull, "older\r\n", true},
      {fs::FaultStep::kRename, 1, EIO, fs::kDiskNotReady, "older\r\n"},
      {fs::FaultStep::kRename, 1, EIO, fs::kDiskNotReady, "older\r\n", true},
      {fs::FaultStep::kRename, 2, EXDEV, fs::kPathFileAccess, "old\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Crlf(
        {std::to_string(static_cast<int>(c.step)), std::to_string(c.nth), c.second_name ? "second name" : ""}));
    TempDir dir;
    WriteFile("elements.tle", "old\r\n");
    WriteFile("ELEMENTS.BAK", "older\r\n");
    if (c.second_name) {
      ASSERT_EQ(::link("elements.tle", "SECOND.TLE"), 0);
    }
    fs::InjectFault(c.step, c.nth, c.host_error, "ELEMENTS.TLE");
    EXPECT_EQ(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", std::vector<std::string>(500, "new")), c.error);
    fs::ClearFault();
    EXPECT_EQ(ReadFile("elements.tle"), "old\r\n");
    EXPECT_EQ(ReadFile("ELEMENTS.BAK"), c.backup);
    EXPECT_TRUE(TemporaryFiles().empty());
  }
}

TEST(ReplaceFile, TheBackupIsTheOldFileItselfUnlessItHasAnotherName) {
  TempDir dir;
  WriteFile("ELEMENTS.TLE", "old\r\n");
  ASSERT_EQ(::chmod("ELEMENTS.TLE", 0640), 0);
  struct stat before {};
  ASSERT_EQ(::stat("ELEMENTS.TLE", &before), 0);
  ASSERT_EQ(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"new"}), fs::kOk);
  struct stat backup {};
  ASSERT_EQ(::stat("ELEMENTS.BAK", &backup), 0);
  EXPECT_EQ(backup.st_ino, before.st_ino);  // no copy written
  EXPECT_EQ(backup.st_nlink, 1u);
  EXPECT_EQ(backup.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "old\r\n");
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), "new\r\n");

  // A file with a second name: the backup is a copy, and the other name keeps what it held
  // whatever is done to the backup afterwards.
  ASSERT_EQ(::link("ELEMENTS.TLE", "SECOND.TLE"), 0);
  ASSERT_EQ(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"newer"}), fs::kOk);
  ASSERT_EQ(::stat("ELEMENTS.BAK", &backup), 0);
  struct stat second {};
  ASSERT_EQ(::stat("SECOND.TLE", &second), 0);
  EXPECT_NE(backup.st_ino, second.st_ino);
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "new\r\n");
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), "newer\r\n");
  EXPECT_TRUE(TemporaryFiles().empty());
}

// A temporary file as a run ended while writing it leaves it: last written in 2020.
void WriteLeftover(const std::string& name) {
  WriteFile(name, "1 25544U 98067A   18020.5");
  const struct timespec old[2] = {{1577836800, 0}, {1577836800, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
}

std::string OwnTemporaryName(const std::string& rest) { return ".quarvo-" + std::to_string(::getpid()) + rest; }

TEST(ReplaceFile, LeftoversOfAnEndedRunNeverStopALaterOneAndAreRemoved) {
  TempDir dir;
  WriteFile("elements.tle", "old\r\n");
  // Left by a killed run whose process number this run now has, and by others.
  for (const std::string& name : {OwnTemporaryName(".tmp"), OwnTemporaryName(".bak.tmp"), OwnTemporaryName("-1.tmp"),
                                  std::string(".quarvo-1.tmp"), std::string(".quarvo-77-2.bak.tmp")}) {
    WriteLeftover(name);
  }
  // Written since this run started (a minute on, well past the file system clock's step):
  // not known to be a leftover, so it stays.
  WriteFile(".quarvo-2.tmp", "x");
  const struct timespec later[2] = {{::time(nullptr) + 60, 0}, {::time(nullptr) + 60, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, ".quarvo-2.tmp", later, 0), 0);
  EXPECT_EQ(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"new"}), fs::kOk);
  EXPECT_EQ(ReadFile("elements.tle"), "new\r\n");
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "old\r\n");
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{".quarvo-2.tmp"});
}

TEST(ReplaceFile, RemovesNothingButItsOwnLeftoversAndTakesOtherNamesWhereNeeded) {
  TempDir dir;
  WriteFile("elements.tle", "old\r\n");
  const std::vector<std::string> others = {".quarvo-12a.tmp", ".quarvo-.tmp",  ".quarvo-1-.tmp",
                                           ".quarvo--1.tmp",  "quarvo-5.tmp",  ".quarvo-5.tmp.keep",
                                           ".quarvo-5.txt",   ".QUARVO-5.TMP", ".quarvo-5.old.tmp"};
  for (const auto& name : others) WriteLeftover(name);
  WriteFile("notes.txt", "mine");
  ASSERT_EQ(::symlink("notes.txt", ".quarvo-6.tmp"), 0);
  const struct timespec old[2] = {{1577836800, 0}, {1577836800, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, ".quarvo-6.tmp", old, AT_SYMLINK_NOFOLLOW), 0);
  ASSERT_EQ(::mkfifo(".quarvo-8.tmp", 0600), 0);
  ASSERT_EQ(::mkdir(OwnTemporaryName(".bak.tmp").c_str(), 0755), 0);
  // Another run writing this folder, with this run's process number (in another container):
  // its file is held locked, so it is not taken for a leftover, old as it may look.
  WriteLeftover(OwnTemporaryName(".tmp"));
  const int held = ::open(OwnTemporaryName(".tmp").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"new"}), fs::kOk);
  ::close(held);
  EXPECT_EQ(ReadFile("elements.tle"), "new\r\n");
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "old\r\n");
  for (const auto& name : others) EXPECT_TRUE(testing::FileExists(name)) << name;
  EXPECT_EQ(ReadFile(OwnTemporaryName(".tmp")), "1 25544U 98067A   18020.5");
  struct stat st {};
  EXPECT_TRUE(::lstat(".quarvo-6.tmp", &st) == 0 && S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile("notes.txt"), "mine");
  EXPECT_TRUE(::lstat(".quarvo-8.tmp", &st) == 0 && S_ISFIFO(st.st_mode));
  EXPECT_TRUE(::lstat(OwnTemporaryName(".bak.tmp").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
  EXPECT_EQ(TemporaryFiles().size(), 11u);  // what stood there before, and nothing of this save
}

TEST(InjectedFault, StrikesOnlyTheNamedFileAtItsNthStepAndOnce) {
  TempDir dir;
  fs::InjectFault(fs::FaultStep::kWrite, 2, ENOSPC, "dir/REPORT.TXT");
  EXPECT_EQ(fs::WriteAllLines("OTHER.TXT", {"a", "b", "c"}), fs::kOk);
  // The second line of report.txt fails half-way; the first stays, as on a disk that filled.
  EXPECT_EQ(fs::WriteAllLines("report.txt", {"first", "second", "third"}), fs::kDiskFull);
  EXPECT_EQ(ReadFile("report.txt"), "first\r\nsec");
  EXPECT_EQ(fs::WriteAllLines("report.txt", {"again"}), fs::kOk);  // struck once, then gone
  fs::InjectFault(fs::FaultStep::kOpen, 1, EACCES);                // any file
  EXPECT_EQ(fs::AppendLines("QUARVO.LOG", {"x"}), fs::kPermissionDenied);
  EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));
  fs::InjectFault(fs::FaultStep::kRename, 1, EIO);
  EXPECT_EQ(fs::RenameFile("OTHER.TXT", "MOVED.TXT"), fs::kDiskNotReady);
  EXPECT_TRUE(testing::FileExists("OTHER.TXT"));
  fs::ClearFault();
  EXPECT_EQ(fs::RenameFile("OTHER.TXT", "MOVED.TXT"), fs::kOk);
}

TEST(ReplaceFile, AReadOnlyFileIsNotReplacedForItsOwner) {
  // Root writes whatever the modes say, so the owner is a user without those rights: the
  // replacement runs in a child that has become that user.
  TempDir dir;
  ASSERT_EQ(::chmod(".", 0777), 0);
  WriteFile("locked.tle", "old\r\n");
  ASSERT_EQ(::chmod("locked.tle", 0444), 0);
  const uid_t nobody = 65534;
  ASSERT_EQ(::chown("locked.tle", nobody, nobody), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(100);
    ::_exit(fs::ReplaceFile("LOCKED.TLE", "", {"new"}));
  }
  int raw = 0;
  ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
  ASSERT_TRUE(WIFEXITED(raw));
  if (WEXITSTATUS(raw) == 100) GTEST_SKIP() << "cannot become another user here";
  EXPECT_EQ(WEXITSTATUS(raw), fs::kReadOnlyFile);
  EXPECT_EQ(ReadFile("locked.tle"), "old\r\n");
  EXPECT_TRUE(TemporaryFiles().empty());
}

// Root, whom the modes do not stop, leaves a file without its owner's write bit as it is
// too: as the target, as the backup, for the writer of a new file, and for a deletion.
TEST(ReplaceFile, AFileWithoutItsOwnersWriteBitIsNeverReplacedOrEmptied) {
  TempDir dir;
  WriteFile("IN.TLE", "old\r\n");
  WriteFile("IN.BAK", "older\r\n");
  WriteFile("LOCKED.TLE", "locked\r\n");
  ASSERT_EQ(::chmod("LOCKED.TLE", 0444), 0);
  EXPECT_EQ(fs::ReplaceFile("LOCKED.TLE", "LOCKED.BAK", {"new"}), fs::kReadOnlyFile);
  EXPECT_FALSE(testing::FileExists("LOCKED.BAK"));
  ASSERT_EQ(::chmod("IN.BAK", 0444), 0);
  EXPECT_EQ(fs::ReplaceFile("IN.TLE", "IN.BAK", {"new"}), fs::kReadOnlyFile);
  EXPECT_EQ(ReadFile("IN.TLE"), "old\r\n");
  EXPECT_EQ(ReadFile("IN.BAK"), "older\r\n");
  fs::TextWriter writer;
  EXPECT_EQ(writer.Create("LOCKED.TLE"), fs::kReadOnlyFile);
  EXPECT_EQ(writer.Append("LOCKED.TLE"), fs::kReadOnlyFile);
  EXPECT_EQ(fs::DeleteFile("LOCKED.TLE"), fs::kReadOnlyFile);
  EXPECT_EQ(ReadFile("LOCKED.TLE"), "locked\r\n");
  EXPECT_TRUE(TemporaryFiles().empty());
}

// At the backup name only a regular file is replaced: a pipe, a folder or a symbolic link
// (also one to itself) stays, and so does the input. Through a link that leads round in a
// loop the target is no file either.
TEST(ReplaceFile, ABackupNameThatIsNoRegularFileOrATargetLinkLoopIsRefused) {
  TempDir dir;
  WriteFile("REAL.BAK", "real\r\n");
  ASSERT_EQ(::mkfifo("PIPE.BAK", 0644), 0);
  ASSERT_EQ(::mkdir("DIR.BAK", 0755), 0);
  ASSERT_EQ(::symlink("SELF.BAK", "SELF.BAK"), 0);
  ASSERT_EQ(::symlink("REAL.BAK", "LINK.BAK"), 0);
  for (const char* backup : {"PIPE.BAK", "DIR.BAK", "SELF.BAK", "LINK.BAK"}) {
    SCOPED_TRACE(backup);
    WriteFile("IN.TLE", "old\r\n");
    struct stat before {};
    ASSERT_EQ(::lstat(backup, &before), 0);
    EXPECT_EQ(fs::ReplaceFile("IN.TLE", backup, {"new"}), fs::kPathFileAccess);
    EXPECT_EQ(fs::ReplaceableName(backup, false), fs::kPathFileAccess);
    struct stat after {};
    ASSERT_EQ(::lstat(backup, &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadFile("IN.TLE"), "old\r\n");
  }
  EXPECT_EQ(ReadFile("REAL.BAK"), "real\r\n");
  ASSERT_EQ(::symlink("LOOP.TLE", "LOOP.TLE"), 0);
  EXPECT_EQ(fs::ReplaceFile("LOOP.TLE", "", {"new"}), fs::kPathFileAccess);
  struct stat loop {};
  ASSERT_EQ(::lstat("LOOP.TLE", &loop), 0);
  EXPECT_TRUE(S_ISLNK(loop.st_mode));
  EXPECT_EQ(fs::ReplaceableName("LINK.BAK", true), fs::kOk);  // a link to a file, followed
  EXPECT_TRUE(TemporaryFiles().empty());
}

// A backup name that is a second name of the target (a run ended between its renames)
// holds the old content already: the target gets the new content, the backup keeps the
// old, and they are two files again. The same name spelt twice is still refused.
TEST(ReplaceFile, ABackupThatIsASecondNameOfTheTargetIsMended) {
  TempDir dir;
  WriteFile("IN.TLE", "old\r\n");
  ASSERT_EQ(::link("IN.TLE", "IN.BAK"), 0);
  EXPECT_TRUE(fs::IsSecondName("IN.BAK", "in.tle"));
  EXPECT_FALSE(fs::IsSecondName("IN.TLE", "./in.tle"));
  EXPECT_EQ(fs::ReplaceFile("IN.TLE", "IN.BAK", {"new"}), fs::kOk);
  EXPECT_EQ(ReadFile("IN.TLE"), "new\r\n");
  EXPECT_EQ(ReadFile("IN.BAK"), "old\r\n");
  EXPECT_FALSE(fs::IsSameFile("IN.TLE", "IN.BAK"));
  EXPECT_EQ(fs::ReplaceFile("IN.TLE", ".//in.tle", {"newer"}), fs::kFileAlreadyExists);
  EXPECT_EQ(ReadFile("IN.TLE"), "new\r\n");
  EXPECT_TRUE(TemporaryFiles().empty());
}

}  // namespace
}  // namespace quarvo
