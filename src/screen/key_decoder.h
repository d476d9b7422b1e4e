#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarvo {

// Turns the bytes a terminal sends (VT100/xterm sequences, UTF-8 text) into key values.
struct DecodedKey {
  std::string key;       // the key value; empty when nothing complete could be decoded
  std::size_t consumed;  // bytes used from the front of the input
};

// Decodes the first key at the front of `bytes`. `more_may_follow` says whether further
// bytes may still arrive: then an incomplete sequence (a lone Esc, half a UTF-8 character,
// a carriage return whose line feed may still come) is left undecoded (key empty, consumed 0) so the caller can wait a
// moment for the rest. Without it a lone Esc is the Esc key. Esc followed at once by a letter or a digit is that key
// with Alt (character 0 and the PC scan code, 31 for Alt+S). The cursor, editing and function keys are read in the
// xterm, VT220, rxvt and Linux console forms, with or without modifiers (which are dropped). Line feed and carriage
// return (and CR LF) are Enter, 127 and 8 are Backspace; bytes that form no key are consumed and give an empty key.
DecodedKey DecodeKey(std::string_view bytes, bool more_may_follow);

}  // namespace quarvo
