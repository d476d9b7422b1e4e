#include "screen/key_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/keys.h"

namespace quarvo {
namespace {

struct Reading {
  std::string key;
  std::string read;
};

void ExpectReadings(const KeyReading& reading, const std::vector<Reading>& cases) {
  for (const Reading& c : cases) {
    EXPECT_EQ(ReadKeyAs(reading, c.key), c.read) << "key " << static_cast<int>(c.key.back());
  }
}

// The menus upper-case the keys, name Up, Down, Home and End, and read every other extended
// key as its scan code's character.
TEST(KeyReading, TheMenusReadRightAsMAndDelAsS) {
  ExpectReadings(kMenuReading, {
                                   {"m", "M"},
                                   {"1", "1"},
                                   {keys::kEnter, keys::kEnter},
                                   {keys::kUp, "Up"},
                                   {keys::kDown, "Down"},
                                   {keys::kHome, "Home"},
                                   {keys::kEnd, "End"},
                                   {keys::kRight, "M"},
                                   {keys::kPgUp, "I"},
                                   {keys::kDel, "S"},
                                   {keys::kLeft, "K"},
                               });
}

// The editor names the cursor keys and leaves every other extended key as it is: Right,
// PgDn, Del and F7 must never read as the letters M, Q, S and A, which are its commands.
TEST(KeyReading, TheEditorNamesTheCursorKeysAndNeverReadsOneAsALetter) {
  ExpectReadings(kNamedReading, {
                                    {keys::kDown, "Down"},
                                    {keys::kUp, "Up"},
                                    {keys::kRight, "Right"},
                                    {keys::kLeft, "Left"},
                                    {keys::kPgDn, "PgDn"},
                                    {keys::kPgUp, "PgUp"},
                                    {keys::kHome, "Home"},
                                    {keys::kEnd, "End"},
                                    {keys::kDel, keys::kDel},
                                    {keys::Extended(keys::kScanF1 + 6), keys::Extended(keys::kScanF1 + 6)},  // F7
                                    {"q", "Q"},
                                    {"\r", "\r"},
                                    {"\x1b", "\x1b"},
                                });
}

// The paged screens name the paging keys, never the letters of their scan codes (PgDn is
// "Q", which quits the sort; PgUp "I" and Right "M", which sort it); every other key reads as
// the menus read it.
TEST(KeyReading, ThePagedScreensNameThePagingKeysAndReadTheRestAsTheMenusDo) {
  ExpectReadings(kPagingReading, {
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
                                     // Alt+1's scan code 120 is a small x: upper-cased first, it
                                     // sorts by the eccentricity as X does.
                                     {keys::Extended(120), "X"},
                                 });
}

}  // namespace
}  // namespace quarvo
