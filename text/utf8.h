// UTF-8 both ways: writing a code point, and reading one character a byte at a time.
#pragma once

#include <cstdint>
#include <string>

inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// One multi-byte character, read byte by byte. Only well-formed UTF-8 is taken: no overlong forms,
// no surrogates, nothing above U+10FFFF.
class Utf8Reader {
 public:
  enum class Step {
    Complete,  // CodePoint() holds the character
    NeedMore,  // another continuation byte must follow
    Invalid,   // this byte cannot start or continue the character; it is a byte of its own
  };

  // A byte of 0x80 or more.
  Step Start(std::uint8_t lead) {
    low_ = 0x80;
    high_ = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      left_ = 1;
      codePoint_ = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      left_ = 2;
      codePoint_ = lead & 0x0F;
      if (lead == 0xE0) low_ = 0xA0;
      if (lead == 0xED) high_ = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      left_ = 3;
      codePoint_ = lead & 0x07;
      if (lead == 0xF0) low_ = 0x90;
      if (lead == 0xF4) high_ = 0x8F;
    } else {
      // A continuation byte without a lead, or a byte that never occurs in UTF-8.
      return Step::Invalid;
    }
    return Step::NeedMore;
  }

  Step Continue(std::uint8_t byte) {
    if (byte < low_ || byte > high_) return Step::Invalid;
    codePoint_ = codePoint_ << 6 | (byte & 0x3F);
    low_ = 0x80;
    high_ = 0xBF;
    return --left_ > 0 ? Step::NeedMore : Step::Complete;
  }

  char32_t CodePoint() const { return codePoint_; }

 private:
  char32_t codePoint_ = 0;
  int left_ = 0;  // continuation bytes still to come
  // The range the next continuation byte must lie in.
  std::uint8_t low_ = 0x80;
  std::uint8_t high_ = 0xBF;
};
