// Key scripts for the scripted platform: sequences of key presses joined with "+".
#pragma once

#include <cstdint>
#include <vector>

#include "console/key.h"
#include "support/key_printer.h"

using KeyScript = std::vector<KeyPress>;

inline KeyScript operator+(KeyScript a, const KeyScript& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// A key without a character, by its scan code.
inline KeyScript Key(std::uint8_t scanCode) { return {KeyPress::ScanCode(scanCode)}; }
// A character key by its code, and Ctrl with a letter (its code 1 to 26).
inline KeyScript Code(std::uint8_t code) { return {KeyPress::Char(code)}; }
inline KeyScript Ctrl(char letter) { return Code(static_cast<std::uint8_t>(letter & 0x1f)); }

inline const KeyScript kEnter = Code(13);
inline const KeyScript kEsc = Code(27);
