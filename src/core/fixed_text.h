#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace quarvo {

// A text field of exactly N characters held in place: a text given to it is cut to N or
// filled with blanks on the right. A table of sets made of such fields needs no memory of
// its own per set, and a set is copied as one block.
template <std::size_t N>
class FixedText {
 public:
  FixedText() { std::memset(chars_, ' ', N); }
  // Implicit, as a field takes any text given to it.
  FixedText(std::string_view text) { Assign(text); }                         // NOLINT(google-explicit-constructor)
  FixedText(const std::string& text) : FixedText(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
  FixedText(const char* text) : FixedText(std::string_view(text)) {}         // NOLINT(google-explicit-constructor)

  FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  FixedText& operator=(const std::string& text) { return *this = std::string_view(text); }
  FixedText& operator=(const char* text) { return *this = std::string_view(text); }

  operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
  std::string_view view() const { return {chars_, N}; }
  std::string str() const { return std::string(chars_, N); }

  static constexpr std::size_t size() { return N; }
  static constexpr std::size_t length() { return N; }
  static constexpr bool empty() { return N == 0; }
  char* data() { return chars_; }
  const char* data() const { return chars_; }
  char* begin() { return chars_; }
  char* end() { return chars_ + N; }
  const char* begin() const { return chars_; }
  const char* end() const { return chars_ + N; }
  char& operator[](std::size_t i) { return chars_[i]; }
  char operator[](std::size_t i) const { return chars_[i]; }
  char back() const { return chars_[N - 1]; }

  // As std::string::substr: from `pos` at most `count` characters.
  std::string substr(std::size_t pos, std::size_t count = std::string::npos) const {
    return std::string(view().substr(pos, count));
  }
  // As std::string::replace, the result fitted to the field again.
  void replace(std::size_t pos, std::size_t count, std::string_view text) { *this = str().replace(pos, count, text); }

  friend bool operator==(const FixedText& a, const FixedText& b) { return std::memcmp(a.chars_, b.chars_, N) == 0; }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const FixedText& a, const std::string& b) { return a.view() == b; }
  friend bool operator==(const FixedText& a, const char* b) { return a.view() == b; }
  // Ordered as their texts are, character by character.
  friend bool operator<(const FixedText& a, const FixedText& b) { return std::memcmp(a.chars_, b.chars_, N) < 0; }
  friend bool operator>(const FixedText& a, const FixedText& b) { return b < a; }
  friend bool operator<=(const FixedText& a, const FixedText& b) { return !(b < a); }
  friend std::ostream& operator<<(std::ostream& out, const FixedText& text) { return out << text.view(); }
  friend std::string operator+(std::string_view a, const FixedText& b) {
    std::string text;
    text.reserve(a.size() + N);
    return text.append(a).append(b.chars_, N);
  }
  friend std::string operator+(const FixedText& a, std::string_view b) {
    std::string text;
    text.reserve(N + b.size());
    return text.append(a.chars_, N).append(b);
  }

 private:
  void Assign(std::string_view text) {
    const std::less<const char*> before;
    if (text.size() >= N && (before(text.data() + N - 1, chars_) || before(chars_ + N - 1, text.data()))) {
      std::memcpy(chars_, text.data(), N);  // a full field from elsewhere: one fixed-size copy
      return;
    }
    const std::size_t used = std::min(text.size(), N);
    // memmove: the text may be a part of this very field.
    if (used > 0) std::memmove(chars_, text.data(), used);
    std::memset(chars_ + used, ' ', N - used);
  }

  char chars_[N];
};

}  // namespace quarvo
