/*
 * Checks that a backup name keeps the directory part untouched and replaces everything from the
 * file name's first dot with .BAK.
 */
#include "core/backup_name.h"

#include <gtest/gtest.h>

namespace quarvo {
namespace {

TEST(BackupName, CutsTheFileNamePartAtItsFirstDot) {
  struct Case {
    const char* input;
    const char* backup;
  } cases[] = {
      {"ELEMENTS.TLE", "ELEMENTS.BAK"},
      {"ELEMENTS.NEW.TLE", "ELEMENTS.BAK"},
      {"ELEMENTS", "ELEMENTS.BAK"},
      {"ELEMENTS.", "ELEMENTS.BAK"},
      {"./ELEMENTS.TLE", "./ELEMENTS.BAK"},
      {"../DATA/ELEMENTS.TLE", "../DATA/ELEMENTS.BAK"},
      {"V1.2/ELEMENTS.TLE", "V1.2/ELEMENTS.BAK"},
      {"V1.2/ELEMENTS", "V1.2/ELEMENTS.BAK"},
      {"C:\\DATA.OLD\\ELEMENTS.TLE", "C:\\DATA.OLD\\ELEMENTS.BAK"},
      {"/tmp/a.b/c.d.e", "/tmp/a.b/c.BAK"},
  };
  // Only dots after the last slash or backslash count: V1.2/ELEMENTS has none there, so .BAK is
  // appended whole.
  for (const auto& c : cases) EXPECT_EQ(BackupName(c.input), c.backup) << c.input;
}

}  // namespace
}  // namespace quarvo
