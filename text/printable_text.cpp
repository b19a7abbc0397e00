#include "text/printable_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "text/format_characters.h"
#include "text/utf8.h"

namespace {

constexpr const char* kHexDigits = "0123456789abcdef";

void AppendEscaped(std::string& out, std::uint8_t byte) {
  switch (byte) {
    case 0x1B:
      out += "\\e";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      break;
  }
  out += "\\x";
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0x0F];
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Invisible, or able to reorder or break the text around it.
bool IsFormatCharacter(char32_t c) {
  const auto* after = std::upper_bound(
      kFormatCharacters.begin(), kFormatCharacters.end(), c,
      [](char32_t point, const CodePointRange& range) { return point < range.first; });
  return after != kFormatCharacters.begin() && c <= std::prev(after)->last;
}

// \uHHHH, or \UHHHHHHHH beyond the 16-bit range: what $'...' reads back as the character.
void AppendCodePointEscape(std::string& out, char32_t c) {
  const int digits = c > 0xFFFF ? 8 : 4;
  out += c > 0xFFFF ? "\\U" : "\\u";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
  std::string out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    if (lead == '\\') {
      out += "\\\\";
      ++at;
      continue;
    }
    if (lead < 0x80) {
      if (IsControl(lead)) {
        AppendEscaped(out, lead);
      } else {
        out += static_cast<char>(lead);
      }
      ++at;
      continue;
    }
    // A character of several bytes: kept whole when it is well-formed and not a control;
    // otherwise its lead byte is escaped and what follows is looked at afresh.
    Utf8Reader reader;
    std::size_t end = at + 1;
    Utf8Reader::Step step = reader.Start(lead);
    while (step == Utf8Reader::Step::NeedMore && end < bytes.size()) {
      step = reader.Continue(static_cast<std::uint8_t>(bytes[end]));
      if (step != Utf8Reader::Step::Invalid) ++end;
    }
    if (step == Utf8Reader::Step::Complete && IsFormatCharacter(reader.CodePoint())) {
      AppendCodePointEscape(out, reader.CodePoint());
      at = end;
    } else if (step == Utf8Reader::Step::Complete && !IsControl(reader.CodePoint())) {
      out.append(bytes.substr(at, end - at));
      at = end;
    } else if (step == Utf8Reader::Step::Complete) {
      for (; at < end; ++at) AppendEscaped(out, static_cast<std::uint8_t>(bytes[at]));
    } else {
      AppendEscaped(out, lead);
      ++at;
    }
  }
  return out;
}
