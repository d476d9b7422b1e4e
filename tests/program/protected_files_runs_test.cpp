// The unattended runs of the real program against files the user protected or did not name:
// a read-only file, something that is no regular file at the output or backup name, a
// backup that is a second name of the input, an output that is another name of a file in
// use, a log name that is no log. Nothing of the user's is replaced, the run says which
// file and why, and a state that an ended run left behind is mended by the next.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/program_run.h"
#include "support/write_faults.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::ReadFile;
using testing::ReadLines;
using testing::SampleLines;
using testing::WriteFile;

// Three real sets, the first with a wrong check digit, so that /V replaces the input.
std::string WrongCheckDigit() {
  std::vector<std::string> lines = SampleLines(3);
  lines[1][68] = lines[1][68] == '0' ? '1' : '0';
  return Crlf(lines);
}

ino_t InodeOf(const char* name) {
  struct stat st {};
  return ::lstat(name, &st) == 0 ? st.st_ino : 0;
}

// A run ended between the rename that made the backup and the one that puts the new input
// in place (or a link the user made) leaves the input and its backup as two names of one
// file: the next run corrects the input, keeps exactly the old content as the backup, and
// leaves no temporary file.
TEST(ProtectedFileRuns, ABackupThatIsASecondNameOfTheInputIsMendedByTheNextRun) {
  const std::string kill_at_second_rename =
      "strace -f -qq -o /dev/null -e trace=rename,renameat,renameat2 "
      "-e inject=rename,renameat,renameat2:signal=KILL:when=2 ";
  const bool have_strace = std::system("strace -V >/dev/null 2>&1") == 0;
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed between the renames" : "ln EL.TLE EL.BAK");
    if (killed && !have_strace) continue;
    testing::TempDir dir;
    WriteFile("EL.TLE", WrongCheckDigit());
    if (killed) {
      const testing::ProgramRun ended =
          testing::RunProgramBinary("/P /V /IEL.TLE /OOUT /F", "/dev/null", kill_at_second_rename);
      ASSERT_NE(ended.status, 0);
    } else {
      ASSERT_EQ(::link("EL.TLE", "EL.BAK"), 0);
    }
    ASSERT_EQ(InodeOf("EL.TLE"), InodeOf("EL.BAK"));
    const testing::ProgramRun run = testing::RunProgramBinary("/P /V /IEL.TLE /OOUT /F");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile("EL.BAK"), WrongCheckDigit());
    EXPECT_EQ(ReadLines("EL.TLE"), SampleLines(3));
    EXPECT_EQ(ReadLines("OUT"), SampleLines(3));
    EXPECT_NE(InodeOf("EL.TLE"), InodeOf("EL.BAK"));
    EXPECT_FALSE(testing::TemporaryFileLeft());
  }
  if (!have_strace) GTEST_SKIP() << "no strace to end a run between its renames";
}

// Every name the run writes under is settled before its first write: an output that is
// another name of the input (a hard link, another spelling) or the backup the correction
// would make is refused while the input is still as it was.
TEST(ProtectedFileRuns, AnOutputThatIsTheInputOrItsBackupIsRefusedBeforeTheInputIsReplaced) {
  struct Case {
    const char* what;
    const char* output;
    const char* err;
    const char* shown;   // the final screen's line, after "Not done: "
    const char* logged;  // a line of the log
  };
  const Case cases[] = {
      {"a hard link of the input", "MASTER.TLE", "MASTER.TLE: in use as the input file, not written",
       "FAILED to WRITE (Duplicate Input and Output Filenames)",
       "    MASTER.TLE: in use as the input file, not written"},
      {"the input spelt another way", ".//EL.TLE", ".//EL.TLE: in use as the input file, not written",
       "FAILED to WRITE (Duplicate Input and Output Filenames)",
       "    .//EL.TLE: in use as the input file, not written"},
      {"the backup to be made", "EL.BAK", "EL.BAK: in use as a backup made in this run, not written",
       "EL.BAK: in use as a backup made in this run, not written",
       "    FAILED to WRITE (EL.BAK: a backup made in this run)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    WriteFile("EL.TLE", WrongCheckDigit());
    ASSERT_EQ(::link("EL.TLE", "MASTER.TLE"), 0);
    const testing::ProgramRun run = testing::RunProgramBinary("/P /V /IEL.TLE /O" + std::string(c.output) + " /F");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Quarvo: " + std::string(c.err) + "\n");
    EXPECT_NE(run.out.find("Not done: " + std::string(c.shown)), std::string::npos) << run.out;
    EXPECT_EQ(ReadFile("EL.TLE"), WrongCheckDigit());
    EXPECT_EQ(InodeOf("EL.TLE"), InodeOf("MASTER.TLE"));
    EXPECT_FALSE(testing::FileExists("EL.BAK"));
    EXPECT_TRUE(testing::LogHas(c.logged)) << ReadFile("QUARVO.LOG");
  }
}

// Only a regular file with its owner's write bit is replaced, whoever runs the program: a
// read-only input, backup or output, a pipe, a folder or a symbolic link at the backup name,
// a link to itself at the output name all stay as they are, and the reason names the file
// that stood in the way.
TEST(ProtectedFileRuns, OnlyAWritableRegularFileIsReplacedAndTheReasonNamesIt) {
  struct Case {
    const char* what;
    const char* args;
    void (*make)();
    const char* err;  // after "Quarvo: "
  };
  const Case cases[] = {
      {"a read-only input", "/P /V /IEL.TLE /OOUT /F", [] { ::chmod("EL.TLE", 0444); },
       "EL.TLE: read-only, not replaced, check digits not corrected"},
      {"a read-only backup", "/P /V /IEL.TLE /OOUT /F",
       [] {
         WriteFile("EL.BAK", "older\r\n");
         ::chmod("EL.BAK", 0444);
       },
       "EL.BAK: read-only, not replaced, check digits not corrected"},
      {"a read-only output", "/P /IEL.TLE /OOUT /F",
       [] {
         WriteFile("OUT", "mine\r\n");
         ::chmod("OUT", 0444);
       },
       "OUT: read-only, not replaced"},
      {"a pipe at the backup name", "/P /V /IEL.TLE /OOUT /F", [] { ::mkfifo("EL.BAK", 0644); },
       "EL.BAK: not a regular file, not replaced, check digits not corrected"},
      {"a folder at the backup name", "/P /V /IEL.TLE /OOUT /F", [] { ::mkdir("EL.BAK", 0755); },
       "EL.BAK: not a regular file, not replaced, check digits not corrected"},
      {"a link at the backup name", "/P /V /IEL.TLE /OOUT /F", [] { (void)::symlink("EL.BAK", "EL.BAK"); },
       "EL.BAK: not a regular file, not replaced, check digits not corrected"},
      {"a link to itself at the output name", "/P /IEL.TLE /OOUT /F", [] { (void)::symlink("OUT", "OUT"); },
       "OUT: not a regular file, not replaced"},
      {"a pipe at the output name", "/P /IEL.TLE /OOUT /F", [] { ::mkfifo("OUT", 0644); },
       "OUT: not a regular file, not replaced"},
      {"a read-only log", "/P /IEL.TLE /OOUT /F /LRO.LOG",
       [] {
         WriteFile("RO.LOG", testing::LogTitle("01-02-2027") + "\r\n");
         ::chmod("RO.LOG", 0444);
       },
       "RO.LOG: read-only, not replaced"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    WriteFile("EL.TLE", WrongCheckDigit());
    c.make();
    struct stat bak_before {};
    struct stat out_before {};
    const bool had_bak = ::lstat("EL.BAK", &bak_before) == 0;
    const bool had_out = ::lstat("OUT", &out_before) == 0;
    const testing::ProgramRun run = testing::RunProgramBinary(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Quarvo: " + std::string(c.err) + "\n");
    EXPECT_EQ(ReadFile("EL.TLE"), WrongCheckDigit());
    struct stat bak_after {};
    struct stat out_after {};
    EXPECT_EQ(::lstat("EL.BAK", &bak_after) == 0, had_bak);
    EXPECT_EQ(::lstat("OUT", &out_after) == 0, had_out);
    if (had_bak) {
      EXPECT_EQ(bak_after.st_ino, bak_before.st_ino);
    }
    if (had_out) {
      EXPECT_EQ(out_after.st_ino, out_before.st_ino);
    }
    if (had_out && S_ISREG(out_before.st_mode)) {
      EXPECT_EQ(ReadFile("OUT"), "mine\r\n");
    }
    EXPECT_FALSE(testing::TemporaryFileLeft());
  }
}

// The log is created anew, or appended to under /X, only over a file that is missing, empty
// or a log: the user's notes stay as they are under /X too, and so does a file that cannot
// be read (for a user without root's rights), which may be anything.
TEST(ProtectedFileRuns, ALogNameThatIsNoLogIsRefusedUnderXAndWhenItCannotBeRead) {
  {
    testing::TempDir dir;
    WriteFile("EL.TLE", Crlf(SampleLines(3)));
    WriteFile("notes.txt", "hello\n");
    const testing::ProgramRun run = testing::RunProgramBinary("/P /X /IEL.TLE /Lnotes.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Quarvo: NOTES.TXT: neither empty nor a Quarvo log, not used as the log\n");
    EXPECT_EQ(ReadFile("notes.txt"), "hello\n");
    // A log of an earlier run is appended to.
    const std::string earlier = testing::LogTitle("01-02-2027");
    WriteFile("notes.txt", earlier + "\r\n");
    WriteFile("quit.keys", "0");
    EXPECT_EQ(testing::RunProgramBinary("/P /X /IEL.TLE /Lnotes.txt", "quit.keys").status, 0);
    EXPECT_EQ(ReadLines("notes.txt"), (std::vector<std::string>{earlier, "", "    end of Log File"}));
  }
  testing::TempDir dir;
  ASSERT_EQ(::chmod(".", 0777), 0);
  WriteFile("EL.TLE", Crlf(SampleLines(3)));
  WriteFile("NOTES.TXT", "secret\r\n");
  const uid_t nobody = 65534;
  ASSERT_EQ(::chown("NOTES.TXT", nobody, nobody), 0);
  ASSERT_EQ(::chmod("NOTES.TXT", 0200), 0);
  if (std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null") != 0) {
    GTEST_SKIP() << "cannot become another user here";
  }
  const testing::ProgramRun run = testing::RunProgramBinary("/P /IEL.TLE /OOUT /F /LNOTES.TXT", "/dev/null",
                                                            "setpriv --reuid=65534 --regid=65534 --clear-groups ");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Quarvo: NOTES.TXT: cannot be read, not used as the log\n");
  EXPECT_EQ(ReadFile("NOTES.TXT"), "secret\r\n");
}

}  // namespace
}  // namespace quarvo
