/*
 * Converts text between code page 437 bytes and UTF-8. Outward, ToUtf8 looks up each byte's glyph
 * in kUnicode and encodes it with AppendUtf8. Inward, FromUtf8 takes one character at a time from
 * DecodeUtf8 and lets FromUnicode find the nearest code page character, through a reverse table
 * built on first use, then base letters, then full-width forms. What cannot be decoded or matched
 * becomes '?', so bad input never stops a conversion.
 */
#include "text/cp437.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace quarvo::cp437 {

namespace {

// The glyph of every code page 437 character. NUL shows as a blank; the control codes 1-31
// and 127 show as the graphic forms the PC screen gives them.
constexpr std::array<char32_t, 256> kUnicode = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //   0- 15  ☺☻♥♦♣♠•◘○◙♂♀♪♫☼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //  16- 31 ►◄↕‼¶§▬↨↑↓→←∟↔▲▼
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  //  32- 47  !"#$%&'()*+,-./
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  //  48- 63 0123456789:;<=>?
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  //  64- 79 @ABCDEFGHIJKLMNO
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  //  80- 95 PQRSTUVWXYZ[\]^_
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  //  96-111 `abcdefghijklmno
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 112-127 pqrstuvwxyz{|}~⌂
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 128-143 ÇüéâäàåçêëèïîìÄÅ
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 144-159 ÉæÆôöòûùÿÖÜ¢£¥₧ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 160-175 áíóúñÑªº¿⌐¬½¼¡«»
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 176-191 ░▒▓│┤╡╢╖╕╣║╗╝╜╛┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 192-207 └┴┬├─┼╞╟╚╔╩╦╠═╬╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 208-223 ╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 224-239 αßΓπΣσµτΦΘΩδ∞φε∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 240-255 ≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ NBSP
};

// Letters of U+00C0 to U+017F that code page 437 lacks, written as their base letter
// ('.' where there is none or the letter is in the code page): what a user typing "São
// Paulo" or "Łódź" into a name field gets.
constexpr std::string_view kLatinBase =
    "AAAA....E.EEIIIID.OOOO.xOUUU.Y.....a............d....o..o....y.."
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi..JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOo..RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// The code of kLatinBase's first letter; a letter's index is its distance from here. U+00E3 (ã)
// gives 35, where the string holds 'a', and U+0141 (Ł) gives 129, an 'L'.
constexpr char32_t kLatinBaseFirst = 0x00C0;

// Other characters keyboards and pasted text bring that stand for a code page 437 character.
struct Substitute {
  // The character as it comes in, and below it the byte it is turned into: plain ASCII or a code
  // above 127.
  char32_t code;
  unsigned char cp437;
};
// clang-format off
constexpr Substitute kSubstitutes[] = {
    {0x00A6, '|'},  {0x00AD, '-'},  {0x00B4, '\''}, {0x00B8, ','},  {0x00B9, '1'},
    {0x00B3, '3'},  {0x02BC, '\''}, {0x02C6, '^'},  {0x02DC, '~'},  {0x03B2, 225},  // β as ß
    {0x03BC, 230},  {0x2126, 234},  {0x2211, 228},  {0x2205, 237},  {0x2208, 238},  // μ Ω ∑ ∅ ∈
    {0x2010, '-'},  {0x2011, '-'},  {0x2012, '-'},  {0x2013, '-'},  {0x2014, '-'},
    {0x2015, '-'},  {0x2212, '-'},  {0x2018, '\''}, {0x2019, '\''}, {0x201A, '\''},
    {0x201B, '\''}, {0x2032, '\''}, {0x2035, '\''}, {0x201C, '"'},  {0x201D, '"'},
    {0x201E, '"'},  {0x201F, '"'},  {0x2033, '"'},  {0x2026, '.'},  {0x2039, '<'},
    {0x203A, '>'},  {0x2044, '/'},  {0x2215, '/'},  {0x22C5, 250},  {0x202F, ' '},
    {0x205F, ' '},  {0x3000, ' '},
};
// clang-format on

const std::unordered_map<char32_t, unsigned char>& ReverseTable() {
  // A local static: built once, at the first call, and then shared by later ones.
  static const std::unordered_map<char32_t, unsigned char> table = [] {
    std::unordered_map<char32_t, unsigned char> t;
    for (const Substitute& s : kSubstitutes) t[s.code] = s.cp437;
    for (char32_t u = 0x2000; u <= 0x200A; ++u) t[u] = ' ';  // the typographic spaces
    // Filled last, so a character that the code page has itself wins over a substitute. Entry 0 is
    // left out because its glyph is the blank, which belongs to code 32.
    for (int c = 1; c < 256; ++c) t[kUnicode[c]] = static_cast<unsigned char>(c);
    return t;
  }();
  return table;
}

// Picks the shortest form by range and spreads the bits six to a trailing byte. U+2500 takes three
// bytes: 0x2500 >> 12 is 2, giving E2, then 94 and 80.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

// Defined for all 256 codes. FromUnicode leads back to the same code except for 0, which shows as
// a blank and so returns as 32.
char32_t ToUnicode(unsigned char c) { return kUnicode[c]; }

// Returns the code page byte as 0 to 255, or -1 when nothing matches. The steps run from exact to
// approximate, so a letter such as é keeps its accent and only those the code page lacks lose it.
int FromUnicode(char32_t u) {
  // ASCII passes unchanged, control codes included: a line feed stays 10 and is not taken for a
  // glyph.
  if (u < 0x80) return static_cast<int>(u);
  const auto& table = ReverseTable();
  if (auto it = table.find(u); it != table.end()) return it->second;
  if (u >= kLatinBaseFirst && u < kLatinBaseFirst + kLatinBase.size()) {
    char base = kLatinBase[u - kLatinBaseFirst];
    // A '.' marks a letter without a base, such as U+00DE; it falls through to -1.
    if (base != '.') return base;
  }
  // The full-width block runs parallel to ASCII from '!' on: U+FF21 is 0x20 past its start, and
  // 0x20 + 0x21 gives 'A'.
  if (u >= 0xFF01 && u <= 0xFF5E) return static_cast<int>(u - 0xFF01 + '!');  // full-width forms
  return -1;
}

// Decodes the first character only. The length returned is how many bytes to drop, even for bad
// input. The last member is false when the text is empty or ends inside a character that was well
// formed so far, which tells a cut-off character from a wrong one.
Utf8Char DecodeUtf8(std::string_view utf8) {
  if (utf8.empty()) return {0, 0, false, false};
  // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as negative.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true, true};

  std::size_t length;
  char32_t code;
  // Narrowed below for the leads E0, ED, F0 and F4; later bytes keep the full range 80 to BF.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out, as they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    // A stray trailing byte or an impossible lead is skipped alone, so decoding picks up at the
    // next byte.
    return {0, 1, false, true};
  }
  for (std::size_t i = 1; i < length; ++i) {
    // Tested before the byte is read. E2 94 at the end of the text gives length 2 and incomplete.
    if (i >= utf8.size()) return {0, utf8.size(), false, false};
    unsigned char b = byte(i);
    // The length stops short of the offending byte, which may begin a character of its own: for E2
    // 41 just E2 is dropped and the 'A' survives.
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return {0, i, false, true};
    // Each trailing byte adds six bits: E2 94 80 goes from 2 to 0x94 to 0x2500.
    code = (code << 6) | (b & 0x3F);
  }
  return {code, length, true, true};
}

// Control codes and 127 come out as their glyphs, so a byte 10 becomes U+25D9 and not a line
// break.
std::string ToUtf8(std::string_view text) {
  std::string out;
  // A lower bound, since each byte yields at least one byte of UTF-8.
  out.reserve(text.size());
  // Printable ASCII is itself in UTF-8: each run of it is copied at once.
  const auto printable = [](char c) { return c >= 0x20 && c < 0x7F; };
  for (auto at = text.begin(); at != text.end();) {
    const auto run_end = std::find_if_not(at, text.end(), printable);
    out.append(at, run_end);
    // Without this the line below would read past the end when the text finishes with printable
    // characters.
    if (run_end == text.end()) break;
    AppendUtf8(out, kUnicode[static_cast<unsigned char>(*run_end)]);
    at = run_end + 1;
  }
  return out;
}

// Each decoding step gives exactly one byte, so a character cut off at the end becomes a single
// '?'.
std::string FromUtf8(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    Utf8Char c = DecodeUtf8(utf8);
    int cp = c.valid ? FromUnicode(c.code) : -1;
    out += cp < 0 ? '?' : static_cast<char>(cp);
    // The length is at least 1 for text that is not empty, which is what ends the loop.
    utf8.remove_prefix(c.length);
  }
  return out;
}

}  // namespace quarvo::cp437
