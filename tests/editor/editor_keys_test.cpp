#include "editor/editor_keys.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "screen/keys.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// The menus read Right as "M", PgDn as "Q", Del as "S" and F7 as "A": in the editor those
// are commands, so its extended keys must never read as letters.
TEST(EditorKeys, ExtendedKeysWhoseScanCodesAreLettersAreNoCommandsInTheSelector) {
  EditorRun run;
  run.WriteInput(NumberedSets(40));
  // T marks set 1; Right moves 13 sets on; F7 (A), F9 (C), Del (S) and Ins do nothing.
  run.Keys({"T", keys::kRight, keys::Extended(keys::kScanF1 + 6), keys::Extended(keys::kScanF1 + 8), keys::kDel,
            keys::kIns, "Q"});
  run.Run();
  EXPECT_EQ(run.state.run.element_count, 40);
  EXPECT_EQ(run.Text(4, 50, 18), "Element Set #:  14");
  EXPECT_EQ(run.Text(6, 3, 3), "-->");
  EXPECT_EQ(run.terminal.remaining(), 0u);
}

}  // namespace
}  // namespace quarvo
