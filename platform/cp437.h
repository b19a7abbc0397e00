#pragma once
// Code page 437, the screen's code page, and its glyphs in Unicode.

#include <cstdint>
#include <optional>

// The glyph of a code as the PC screen shows it (1-31 and 127 as the screen symbols).
char32_t Cp437ToUnicode(std::uint8_t code);
// The code whose glyph is this character, for characters that can be typed into the program:
// printable ASCII and the glyphs of codes 128-255. None for anything else (control glyphs included).
std::optional<std::uint8_t> TypedCharacterToCp437(char32_t character);
// A plain ASCII stand-in for a terminal whose locale is not UTF-8.
char Cp437ToAscii(std::uint8_t code);
