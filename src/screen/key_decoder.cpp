#include "screen/key_decoder.h"

#include "screen/keys.h"
#include "text/cp437.h"

namespace quarvo {

namespace {

constexpr unsigned char kEscByte = 0x1b;
// A sequence that runs on longer than this without its final byte is no key: it is used up
// so that a stream of parameters cannot grow the input without end.
constexpr std::size_t kMaxSequence = 32;

// The PC keyboard's scan code of Alt with a letter or a digit; -1 for other characters.
int AltScanCode(char c) {
  constexpr std::string_view kLetters = "QWERTYUIOP....ASDFGHJKL.....ZXCVBNM";
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return 16 + static_cast<int>(kLetters.find(c));
  if (c >= '1' && c <= '9') return 120 + (c - '1');
  if (c == '0') return 129;
  return -1;
}

// Esc followed at once by a letter or digit is that key with Alt, as the terminals send it.
DecodedKey AltKey(char c, std::size_t consumed) { return {keys::Extended(AltScanCode(c)), consumed}; }

// Wait for more bytes when they may come; otherwise the Esc stands alone and the bytes after
// it are keys of their own.
DecodedKey Incomplete(bool more_may_follow) { return more_may_follow ? DecodedKey{"", 0} : DecodedKey{keys::kEsc, 1}; }

// The key of "Esc [ number ~" (and rxvt's "$", "^" and "@" for Shift, Ctrl and both), the
// form of the editing keys and function keys.
std::string TildeKey(int number) {
  if (number >= 11 && number <= 15) return keys::Extended(keys::kScanF1 + number - 11);      // F1-F5
  if (number >= 17 && number <= 21) return keys::Extended(keys::kScanF1 + 5 + number - 17);  // F6-F10
  switch (number) {
    case 1:
    case 7: return keys::kHome;
    case 2: return keys::kIns;
    case 3: return keys::kDel;
    case 4:
    case 8: return keys::kEnd;
    case 5: return keys::kPgUp;
    case 6: return keys::kPgDn;
    case 23: return keys::Extended(keys::kScanF11);
    case 24: return keys::Extended(keys::kScanF12);
    default: return "";
  }
}

// The key of a final letter shared by "Esc [" and "Esc O": cursor keys, Home, End, F1-F4;
// the small letters are rxvt's cursor keys with Shift or Ctrl.
std::string LetterKey(char final) {
  switch (final) {
    case 'A':
    case 'a': return keys::kUp;
    case 'B':
    case 'b': return keys::kDown;
    case 'C':
    case 'c': return keys::kRight;
    case 'D':
    case 'd': return keys::kLeft;
    case 'H': return keys::kHome;
    case 'F': return keys::kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return keys::Extended(keys::kScanF1 + final - 'P');
    default: return "";
  }
}

// "Esc [ parameters intermediates final". Modifier parameters ("Esc [ 1 ; 5 A" for Ctrl+Up)
// give the same key as the plain sequence.
DecodedKey DecodeCsi(std::string_view bytes, bool more_may_follow) {
  std::size_t i = 2;
  if (i < bytes.size() && bytes[i] == '[') {  // the Linux console's F1-F5: "Esc [ [ A" to "E"
    if (i + 1 >= bytes.size()) return Incomplete(more_may_follow);
    char letter = bytes[i + 1];
    if (letter >= 'A' && letter <= 'E') return {keys::Extended(keys::kScanF1 + letter - 'A'), 4};
    return {"", 4};
  }
  while (i < bytes.size() && i < kMaxSequence && bytes[i] >= 0x30 && bytes[i] <= 0x3F) ++i;
  std::string_view params = bytes.substr(2, i - 2);
  // rxvt ends the editing keys with Shift by "$", which is otherwise an intermediate byte.
  const bool rxvt_shift = i < bytes.size() && bytes[i] == '$' && !params.empty();
  if (!rxvt_shift) {
    while (i < bytes.size() && i < kMaxSequence && bytes[i] >= 0x20 && bytes[i] <= 0x2F) ++i;
  }
  if (i >= kMaxSequence) return {"", i};
  if (i >= bytes.size()) return Incomplete(more_may_follow);
  char final = bytes[i];
  if (!rxvt_shift && (final < 0x40 || final > 0x7E)) return {"", i};  // broken off; the byte after is a key again
  DecodedKey unknown{"", i + 1};
  if (!params.empty() && (params[0] < '0' || params[0] > ';')) return unknown;  // private forms

  if (final == '~' || final == '$' || final == '^' || final == '@') {
    int number = 0;
    for (char c : params) {
      if (c < '0' || c > '9') break;
      number = number * 10 + (c - '0');
      if (number > 1000) return unknown;
    }
    return {TildeKey(number), i + 1};
  }
  return {LetterKey(final), i + 1};
}

// "Esc O final", the application-mode form of the cursor keys, F1-F4 and the keypad. An
// "Esc O" that nothing completes is Alt+O.
DecodedKey DecodeSs3(std::string_view bytes, bool more_may_follow) {
  std::size_t i = 2;
  while (i < bytes.size() && i < kMaxSequence && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) ++i;
  if (i >= kMaxSequence) return {"", i};
  if (i >= bytes.size()) return more_may_follow ? DecodedKey{"", 0} : AltKey('O', 2);
  char final = bytes[i];
  if (final < 0x40 || final > 0x7E) return i == 2 ? AltKey('O', 2) : DecodedKey{keys::kEsc, 1};
  if (final == 'M') return {keys::kEnter, i + 1};
  if (final >= 'p' && final <= 'y') return {std::string(1, static_cast<char>('0' + final - 'p')), i + 1};
  constexpr std::string_view kKeypad = "jklmno";  // * + , - . /
  if (std::size_t k = kKeypad.find(final); k != std::string_view::npos) {
    return {std::string(1, "*+,-./"[k]), i + 1};
  }
  return {LetterKey(final), i + 1};
}

DecodedKey DecodeEscape(std::string_view bytes, bool more_may_follow) {
  if (bytes.size() == 1) return Incomplete(more_may_follow);
  if (bytes[1] == '[') return DecodeCsi(bytes, more_may_follow);
  if (bytes[1] == 'O') return DecodeSs3(bytes, more_may_follow);
  if (AltScanCode(bytes[1]) >= 0) return AltKey(bytes[1], 2);
  return {keys::kEsc, 1};
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, bool more_may_follow) {
  if (bytes.empty()) return {"", 0};
  unsigned char first = static_cast<unsigned char>(bytes[0]);
  switch (first) {
    case kEscByte: return DecodeEscape(bytes, more_may_follow);
    case '\r':
      // A line feed right behind belongs to the same Enter.
      if (bytes.size() >= 2) return {keys::kEnter, bytes[1] == '\n' ? 2u : 1u};
      return more_may_follow ? DecodedKey{"", 0} : DecodedKey{keys::kEnter, 1};
    case '\n': return {keys::kEnter, 1};
    case 8:
    case 127: return {keys::kBackspace, 1};
    case 0: return {"", 1};
    default: break;
  }
  if (first < 0x80) return {std::string(1, static_cast<char>(first)), 1};

  cp437::Utf8Char c = cp437::DecodeUtf8(bytes);
  if (!c.complete && more_may_follow) return {"", 0};
  int cp = c.valid ? cp437::FromUnicode(c.code) : -1;
  if (cp < 0) return {"", c.length};
  return {std::string(1, static_cast<char>(cp)), c.length};
}

}  // namespace quarvo
