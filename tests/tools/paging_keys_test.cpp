#include "tools/paging_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/keys.h"

namespace quarvo {
namespace {

// The paging keys by name, never as the letters of their scan codes (PgDn is "Q", which
// quits the sort; PgUp "I" and Right "M", which sort it); every other key as the menus read it.
TEST(PagingKey, NamesThePagingKeysAndReadsTheRestAsTheMenusDo) {
  const std::pair<std::string, std::string> cases[] = {
      {keys::kPgDn, "PgDn"},
      {keys::kPgUp, "PgUp"},
      {keys::kLeft, "Left"},
      {keys::kRight, "Right"},
      {keys::kDown, "Down"},
      {keys::kUp, "Up"},
      {keys::kHome, "Home"},
      {keys::kEnd, "End"},
      {keys::kDel, "S"},
      {"q", "Q"},
      {"?", "?"},
      {keys::kEsc, keys::kEsc},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(PagingKey(key), name) << static_cast<int>(key.back());
}

}  // namespace
}  // namespace quarvo
