/*
 * Feeds raw terminal bytes to DecodeKey and checks the key it names and the number of bytes it
 * uses up. Complete sequences go through ExpectDecodes with both values of more_may_follow,
 * because they must decode the same whether or not more input could arrive. An empty key with
 * bytes consumed means input that is dropped; an empty key with none consumed means that there is
 * nothing to decode yet. Bytes beyond the consumed count belong to the next call.
 */
#include "screen/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/keys.h"

namespace quarvo {
namespace {

struct Case {
  std::string bytes;
  std::string key;
  // Smaller than the length of bytes where the rest belongs to the next key, as in "Z9", which
  // uses up 1.
  std::size_t consumed;
};

void ExpectDecodes(const Case& c, bool more_may_follow) {
  DecodedKey d = DecodeKey(c.bytes, more_may_follow);
  EXPECT_EQ(d.key, c.key) << "bytes \"" << c.bytes.substr(c.bytes[0] == '\x1b' ? 1 : 0) << "\"";
  EXPECT_EQ(d.consumed, c.consumed) << "bytes \"" << c.bytes.substr(c.bytes[0] == '\x1b' ? 1 : 0) << "\"";
}

// A modifier parameter is read and dropped: "\x1b[1;5A" uses up six bytes and is plain Up. In
// "\x1b[[A" the second bracket does not end the sequence; the letter after it does.
TEST(DecodeKey, TerminalSequencesBecomeExtendedKeys) {
  const std::string F1 = keys::Extended(59), F5 = keys::Extended(63), F6 = keys::Extended(64);
  // F11 and F12 do not follow on from F10 at 68; their codes are 133 and 134.
  const std::string F10 = keys::Extended(68), F11 = keys::Extended(133), F12 = keys::Extended(134);
  // clang-format off
  const Case cases[] = {
      {"\x1b[A", keys::kUp, 3},        {"\x1b[B", keys::kDown, 3},       {"\x1b[C", keys::kRight, 3},
      {"\x1b[D", keys::kLeft, 3},      {"\x1bOA", keys::kUp, 3},         {"\x1bOB", keys::kDown, 3},
      {"\x1bOC", keys::kRight, 3},     {"\x1bOD", keys::kLeft, 3},       {"\x1b[H", keys::kHome, 3},
      {"\x1b[1~", keys::kHome, 4},     {"\x1b[7~", keys::kHome, 4},      {"\x1bOH", keys::kHome, 3},
      {"\x1b[F", keys::kEnd, 3},       {"\x1b[4~", keys::kEnd, 4},       {"\x1b[8~", keys::kEnd, 4},
      {"\x1bOF", keys::kEnd, 3},       {"\x1b[2~", keys::kIns, 4},       {"\x1b[3~", keys::kDel, 4},
      {"\x1b[5~", keys::kPgUp, 4},     {"\x1b[6~", keys::kPgDn, 4},      {"\x1bOP", F1, 3},
      {"\x1bOS", keys::Extended(62), 3}, {"\x1b[11~", F1, 5},            {"\x1b[14~", keys::Extended(62), 5},
      {"\x1b[15~", F5, 5},             {"\x1b[17~", F6, 5},              {"\x1b[21~", F10, 5},
      {"\x1b[23~", F11, 5},            {"\x1b[24~", F12, 5},             {"\x1b[[A", F1, 4},
      {"\x1b[[E", F5, 4},              {"\x1b[1;5A", keys::kUp, 6},      {"\x1b[1;2D", keys::kLeft, 6},
      {"\x1b[3;5~", keys::kDel, 6},    {"\x1b[1;2P", F1, 6},             {"\x1b[6;3~", keys::kPgDn, 6},
  };
  // clang-format on
  for (const Case& c : cases) {
    ExpectDecodes(c, true);
    ExpectDecodes(c, false);
  }
}

// A CR takes a following LF with it, but LF CR and CR CR are two Enters, the second left for the
// next call. The keypad letters stand 64 above the character they give: "p" is 112 and "0" is 48.
TEST(DecodeKey, OrdinaryKeysAndTheLineEnds) {
  // clang-format off
  const Case cases[] = {
      {"a", "a", 1},         {"Z9", "Z", 1},          {" ", " ", 1},
      {"\r", "\r", 1},       {"\n", "\r", 1},         {"\r\n", "\r", 2},
      {"\r\r", "\r", 1},     {"\n\r", "\r", 1},       {"\rx", "\r", 1},
      {"\x7f", "\b", 1},     {"\b", "\b", 1},         {"\t", "\t", 1},
      {"\x1bOM", "\r", 3},   {"\x1bOp", "0", 3},      {"\x1bOk", "+", 3},
  };
  // clang-format on
  for (const Case& c : cases) ExpectDecodes(c, false);
  // A CR LF that arrives in one piece is one Enter also while more bytes may follow.
  ExpectDecodes({"\r\n", "\r", 2}, true);
}

// A character without a code page 437 form still uses up all its bytes, or the remainder would be
// read as stray input. A broken one uses up only the bad byte, so the "A" after "\xE2" is left as
// the next key. That literal is split because a hex escape would swallow the "A" as another digit.
TEST(DecodeKey, Utf8CharactersBecomeCodePage437) {
  // clang-format off
  const Case cases[] = {
      {"\xC3\xA9", "\x82", 2},          // é
      {"\xC3\xBC" "x", "\x81", 2},      // ü
      {"\xE2\x94\x80", "\xC4", 3},      // ─
      {"\xC2\xA0", "\xFF", 2},          // no-break space
      {"\xE2\x80\x9C", "\"", 3},        // “
      {"\xC3\xA3", "a", 2},             // ã
      {"\xE2\x82\xAC", "", 3},          // € has no code page 437 form: used up, no key
      {"\xF0\x9F\x98\x80", "", 4},      // 😀 likewise
      {"\x80", "", 1},                  // a stray continuation byte
      {"\xE2" "A", "", 1},              // a start byte followed by a plain letter
  };
  // clang-format on
  for (const Case& c : cases) {
    ExpectDecodes(c, true);
    ExpectDecodes(c, false);
  }
}

// Bytes are skipped up to the final one, so "\x1b[99~x" uses up five and leaves "x". A control
// byte cuts a sequence short and is itself left over: "\x1b[12\x01" uses up four of its five
// bytes.
TEST(DecodeKey, UnknownSequencesAreUsedUpWhole) {
  // clang-format off
  const Case cases[] = {
      {"\x1b[99~x", "", 5},     {"\x1b[E", "", 3},       {"\x1b[<0;10;5M", "", 10},
      {"\x1b[?1;2c", "", 7},    {"\x1bOx", "8", 3},      {"\x1bOZ", "", 3},
      {"\x1b[[Z", "", 4},       {"\x1b[12\x01", "", 4},  {"", "", 0},
      {std::string("\0", 1), "", 1},
  };
  // clang-format on
  for (const Case& c : cases) ExpectDecodes(c, false);
}

TEST(DecodeKey, AnIncompleteSequenceWaitsOnlyWhileMoreMayFollow) {
  struct Wait {
    std::string bytes;
    Case alone;  // the key once no more bytes will come
  };
  // clang-format off
  const Wait waits[] = {
      {"\x1b", {"", keys::kEsc, 1}},       {"\x1b[", {"", keys::kEsc, 1}},
      {"\x1b[1;5", {"", keys::kEsc, 1}},   {"\x1bO", {"", keys::Extended(24), 2}},
      {"\x1b[[", {"", keys::kEsc, 1}},     {"\r", {"", "\r", 1}},
      {"\xC3", {"", "", 1}},               {"\xE2\x94", {"", "", 2}},
  };
  // clang-format on
  for (const Wait& w : waits) {
    // Nothing is consumed while waiting, so the same bytes can be offered again with more behind
    // them.
    DecodedKey pending = DecodeKey(w.bytes, true);
    EXPECT_EQ(pending.key, "") << w.bytes.size() << " bytes";
    EXPECT_EQ(pending.consumed, 0u) << w.bytes.size() << " bytes";
    // With no more to come, "\x1b[" is Esc and leaves "[" for the next call, while a cut-off UTF-8
    // character is used up without a key.
    ExpectDecodes({w.bytes, w.alone.key, w.alone.consumed}, false);
  }
}

TEST(DecodeKey, TheFormsOfEachTerminalFamily) {
  const std::string F1 = keys::Extended(59), F2 = keys::Extended(60), F3 = keys::Extended(61);
  const std::string F4 = keys::Extended(62), F12 = keys::Extended(134);
  // clang-format off
  const Case cases[] = {
      // PuTTY and tmux/screen: the VT220 editing keys and F1-F4
      {"\x1b[1~", keys::kHome, 4},      {"\x1b[4~", keys::kEnd, 4},       {"\x1b[11~", F1, 5},
      {"\x1b[12~", F2, 5},              {"\x1b[13~", F3, 5},              {"\x1b[14~", F4, 5},
      // xterm in application mode, and its modified keys
      {"\x1bOH", keys::kHome, 3},       {"\x1bOF", keys::kEnd, 3},        {"\x1b[1;5H", keys::kHome, 6},
      {"\x1b[1;2F", keys::kEnd, 6},     {"\x1bO5P", F1, 4},               {"\x1bO2R", F3, 4},
      {"\x1b[5;5~", keys::kPgUp, 6},    {"\x1b[24;2~", F12, 7},           {"\x1b[1;10B", keys::kDown, 7},
      // rxvt: Home and End as 7 and 8, Shift as "$", Ctrl as "^", both as "@"
      {"\x1b[7~", keys::kHome, 4},      {"\x1b[8~", keys::kEnd, 4},       {"\x1b[7$", keys::kHome, 4},
      {"\x1b[8^", keys::kEnd, 4},       {"\x1b[3@", keys::kDel, 4},       {"\x1b[2$", keys::kIns, 4},
      {"\x1b[a", keys::kUp, 3},         {"\x1b[d", keys::kLeft, 3},       {"\x1bOc", keys::kRight, 3},
      {"\x1bOb", keys::kDown, 3},       {"\x1b[24$", F12, 5},
      // the Linux console
      {"\x1b[[B", F2, 4},               {"\x1b[[D", F4, 4},               {"\x1b[3~", keys::kDel, 4},
  };
  // clang-format on
  for (const Case& c : cases) {
    ExpectDecodes(c, true);
    ExpectDecodes(c, false);
  }
}

// Both cases of a letter share a scan code, 31 for "s" and "S". Digits run from 120 for "1" to 128
// for "9", with "0" last at 129. "O" can also open a longer sequence; the CR in "\x1bO\r" rules
// that out, so it is Alt+O and the CR is left.
TEST(DecodeKey, EscFollowedAtOnceByALetterOrDigitIsThatAltKey) {
  // The PC keyboard's scan codes: the letter rows, then the digit row from 120.
  // clang-format off
  const Case cases[] = {
      {"\x1bs", keys::Extended(31), 2},   {"\x1bS", keys::Extended(31), 2},   {"\x1bq", keys::Extended(16), 2},
      {"\x1bp", keys::Extended(25), 2},   {"\x1b" "a", keys::Extended(30), 2},   {"\x1bl", keys::Extended(38), 2},
      {"\x1bz", keys::Extended(44), 2},   {"\x1bM", keys::Extended(50), 2},   {"\x1bx", keys::Extended(45), 2},
      {"\x1b" "1", keys::Extended(120), 2},  {"\x1b" "9", keys::Extended(128), 2},  {"\x1b" "0", keys::Extended(129), 2},
      {"\x1bsx", keys::Extended(31), 2},  {"\x1bO\r", keys::Extended(24), 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    ExpectDecodes(c, true);
    ExpectDecodes(c, false);
  }
  // Esc O with nothing after it is Alt+O once no more bytes will come.
  ExpectDecodes({"\x1bO", keys::Extended(24), 2}, false);
}

// Only the Esc byte is used up; in "\x1b\x1b[A" the remaining three bytes decode as Up on the next
// call.
TEST(DecodeKey, EscFollowedByAnyOtherKeyIsEscThenThatKey) {
  for (bool more : {true, false}) {
    ExpectDecodes({"\x1b\x1b[A", keys::kEsc, 1}, more);
    ExpectDecodes({"\x1b\r", keys::kEsc, 1}, more);
    ExpectDecodes({"\x1b-", keys::kEsc, 1}, more);
    ExpectDecodes({"\x1b\xC3\xA9", keys::kEsc, 1}, more);
  }
}

TEST(DecodeKey, ASequenceThatNeverEndsIsUsedUpAtItsLimit) {
  // These 202 bytes hold no final byte. Although more may follow, waiting could go on for ever, so
  // some bytes must be given up, at most 32 at a time.
  const std::string endless = "\x1b[" + std::string(200, '1');
  DecodedKey d = DecodeKey(endless, true);
  EXPECT_EQ(d.key, "");
  EXPECT_GT(d.consumed, 0u);
  EXPECT_LE(d.consumed, 32u);
  d = DecodeKey("\x1bO" + std::string(200, ';'), true);
  EXPECT_EQ(d.key, "");
  EXPECT_GT(d.consumed, 0u);
}

}  // namespace
}  // namespace quarvo
