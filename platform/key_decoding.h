// What a terminal delivers, turned into PC key presses. Pure functions, so that the decoding can be
// tested without a terminal: the terminal platform feeds them what curses hands it.
#pragma once

#include <string_view>

#include "console/key.h"

// A typed character (a Unicode code point). unicode is false when the locale is not UTF-8 and
// only ASCII can be trusted.
KeyPress KeyForCharacter(char32_t character, bool unicode = true);

// A function key by the name curses gives its key code ("KEY_F(1)", "KEY_LEFT", "kLFT5" ...).
// Unknown names are the unused key.
KeyPress KeyForKeyName(std::string_view name);

// F1-F12 (n from 1), plain or with one modifier, as the PC keyboard gives them; any other n is the
// unused key.
enum class KeyModifier { None, Shift, Ctrl, Alt };
KeyPress PcFunctionKey(int n, KeyModifier modifier);

// The PC's Ctrl form of a cursor or editing key (Ctrl+Left, Ctrl+Del ...); a key without one is
// returned as it is.
KeyPress CtrlFormOf(KeyPress key);

// The key that arrived directly after an Esc (the terminal's way of sending Alt with a key): the
// PC's Alt form of it where it has one, else the unused key. Never a character.
KeyPress AltKey(KeyPress key);
