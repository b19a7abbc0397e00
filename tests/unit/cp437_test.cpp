/*
 * Checks code page 437 in both directions: the glyph a byte is shown as, the byte a typed
 * character stands for, and a plain ASCII likeness for each byte. Loops over the byte values test
 * properties of the page as a whole, and small tables pin single entries. The first test feeds the
 * result of one Unicode mapping into the other, which proves they agree with each other; the known
 * glyphs tie them to actual characters.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Cp437, TypedGlyphsRoundTripAndControlGlyphsGiveNone) {
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const std::optional<std::uint8_t> back = TypedCharacterToCp437(Cp437ToUnicode(byte));
    // Bytes 1 to 31 and 127 have glyphs on the screen, but typing such a glyph must not turn into
    // a control code: 13 is shown as a note, and typing a note gives nothing.
    if (code >= 128 || (code >= 32 && code <= 126)) {
      EXPECT_EQ(back, byte) << code;
    } else if (code != 0) {  // 0 is shown as a blank, which types as 32
      EXPECT_EQ(back, std::nullopt) << code;
    }
  }
}

TEST(Cp437, GlyphsAreDistinctAndNeverControlCharacters) {
  std::set<char32_t> seen;
  // Starts at 1 because byte 0 is shown as the same blank as 32 and would count as a repeat.
  for (int code = 1; code < 256; ++code) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    // 0xA0, the no-break space of byte 255, is the first value allowed again after DEL and the C1
    // controls.
    EXPECT_TRUE(glyph >= 0x20 && !(glyph >= 0x7F && glyph < 0xA0)) << code;
    EXPECT_TRUE(seen.insert(glyph).second) << "glyph of " << code << " repeats";
  }
}

TEST(Cp437, KnownGlyphs) {
  const struct {
    std::uint8_t code;
    char32_t glyph;
  } cases[] = {
      {0, U' '},   {1, U'☺'},   {13, U'♪'},  {27, U'←'},       {31, U'▼'},  {65, U'A'},
      {127, U'⌂'}, {128, U'Ç'}, {130, U'é'}, {158, U'₧'},      {176, U'░'}, {179, U'│'},
      {205, U'═'}, {219, U'█'}, {224, U'α'}, {225, U'ß'},      {227, U'π'}, {230, U'µ'},
      {248, U'°'}, {253, U'²'}, {254, U'■'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437ToUnicode(c.code), c.glyph) << int{c.code};
}

TEST(Cp437, CharactersOutsideThePageGiveNone) {
  // The note, the face and the house are glyphs of 13, 1 and 127, so they are refused although the
  // page can show them.
  for (char32_t c : {U'\0', U'\t', U'\x7F', U'\x80', U'€', U'♪', U'☺', U'⌂', U'β', U'\U0001F600'}) {
    EXPECT_EQ(TypedCharacterToCp437(c), std::nullopt) << static_cast<unsigned>(c);
  }
}

TEST(Cp437, AsciiStandInsArePrintableAscii) {
  for (int code = 0; code < 256; ++code) {
    const char c = Cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(c >= 32 && c <= 126) << code;
    if (code >= 32 && code <= 126) {
      EXPECT_EQ(c, code);
    }
  }
  // Accented letters fall back to their base letter, box lines to strokes and corners to a plus; a
  // glyph without a likeness, such as pi at 227, gives a question mark.
  const struct {
    std::uint8_t code;
    char ascii;
  } cases[] = {
      {0, ' '},   {7, '*'},   {24, '^'},  {130, 'e'}, {128, 'C'}, {165, 'N'}, {176, '#'},
      {179, '|'}, {186, '|'}, {196, '-'}, {205, '='}, {201, '+'}, {197, '+'}, {219, '#'},
      {1, '?'},   {127, '?'}, {171, '?'}, {227, '?'}, {255, ' '},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437ToAscii(c.code), c.ascii) << int{c.code};
}

}  // namespace
