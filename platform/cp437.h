// Code page 437, the screen's code page, and its glyphs in Unicode.
#pragma once

#include <cstdint>
#include <optional>

// The glyph of a code as the PC screen shows it: 1-31 and 127 as the screen symbols, 0 as a blank,
// 255 as a no-break space.
char32_t Cp437ToUnicode(std::uint8_t code);
// The code whose glyph is this character, for characters that can be typed into the program:
// printable ASCII and the glyphs of codes 128-255. None for anything else (control glyphs
// included).
std::optional<std::uint8_t> TypedCharacterToCp437(char32_t character);
// A plain ASCII stand-in (32-126) for a terminal whose locale is not UTF-8: printable ASCII as
// itself, lines as - = | and corners and junctions as +, shades and blocks as #, accented letters
// as their base letter, a few symbols as their look-alikes, everything else as '?'.
char Cp437ToAscii(std::uint8_t code);
