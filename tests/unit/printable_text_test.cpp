/*
 * Runs PrintableText over a table of byte strings and compares each result with the expected text.
 * The table covers plain ASCII, control bytes, malformed UTF-8, and characters that are
 * well-formed yet invisible or able to reorder text. What must survive has the same bytes on both
 * sides; what must not is spelled out as escapes in raw strings.
 */
#include "text/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableText, EscapesWhatCouldDriveTheTerminalAndKeepsText) {
  const struct {
    const char* what;
    // A std::string and not a pointer, because one case holds a NUL: built with the length 4, it
    // keeps the 0x1f behind the NUL, which a conversion from the bare literal would lose.
    std::string bytes;
    // A hex escape in a literal runs on over following hex digits, so "\xc2\x9b" and "2J" are
    // separate literals; joined, the 2 would belong to the escape.
    const char* shown;
  } cases[] = {
      {"plain text", "--bogus", "--bogus"},
      {"empty", "", ""},
      {"an escape sequence", "\x1b[2J", R"(\e[2J)"},
      {"tab, line feed, return", "a\tb\nc\rd", R"(a\tb\nc\rd)"},
      {"other C0 controls, NUL among them", std::string("\x01\x07\0\x1f", 4),
       R"(\x01\x07\x00\x1f)"},
      {"DEL", "\x7f", R"(\x7f)"},
      {"a backslash, so that the form reads back", R"(a\e)", R"(a\\e)"},
      {"well-formed UTF-8 stays", "\xc3\xa9t\xc3\xa9 \xe2\x96\x91 \xf0\x9f\x8f\x81",
       "\xc3\xa9t\xc3\xa9 \xe2\x96\x91 \xf0\x9f\x8f\x81"},
      {"a C1 control (the one-byte CSI)",
       "\xc2\x9b"
       "2J",
       R"(\xc2\x9b2J)"},
      {"bytes that never occur in UTF-8", "\xff\xfe", R"(\xff\xfe)"},
      {"a continuation byte without a lead", "a\x80z", R"(a\x80z)"},
      {"a cut-off character, then text", "\xe2\x96x", R"(\xe2\x96x)"},
      {"a cut-off character at the end", "\xf0\x9f\x8f", R"(\xf0\x9f\x8f)"},
      {"an overlong form", "\xc0\xaf", R"(\xc0\xaf)"},
      {"a surrogate", "\xed\xa0\x80", R"(\xed\xa0\x80)"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
      {"the right-to-left override, which would show the rest reversed, and its end",
       "ab\xe2\x80\xae"
       "cd\xe2\x80\xac",
       R"(ab\u202ecd\u202c)"},
      {"a zero-width space and the byte-order mark, which show as nothing",
       "a\xe2\x80\x8b\xef\xbb\xbf", R"(a\u200b\ufeff)"},
      {"the line and paragraph separators", "\xe2\x80\xa8\xe2\x80\xa9", R"(\u2028\u2029)"},
      {"the soft hyphen, first of the table", "\xc2\xad", R"(\u00ad)"},
      {"a tag, beyond 16 bits, and the table's last", "\xf3\xa0\x81\x81\xf3\xa0\x81\xbf",
       R"(\U000e0041\U000e007f)"},
      {"neighbours of the ranges stay", "\xe2\x80\x8a\xe2\x80\xaf\xe2\x81\xa5",
       "\xe2\x80\x8a\xe2\x80\xaf\xe2\x81\xa5"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintableText(c.bytes), c.shown) << c.what;
}

}  // namespace
