#pragma once
// The escape sequences of xterm-style terminals that stream input understands, and the PC key each
// one stands for. The terminal decoder also teaches curses those of them its terminfo lacks.

#include <array>
#include <cstdint>
#include <string_view>

#include "console/key.h"

// The bytes of an escape sequence after its introducer (ECMA-48): parameter and intermediate
// bytes, then one final byte.
constexpr bool IsParameterOrIntermediate(int byte) { return byte >= 0x20 && byte <= 0x3F; }
constexpr bool IsFinal(int byte) { return byte >= 0x40 && byte <= 0x7E; }

struct EscapeSequence {
  std::string_view bytes;  // starting with ESC
  KeyPress key;
};

inline constexpr std::array<EscapeSequence, 31> kEscapeSequences = {{
    {"\x1b[A", KeyPress::Extended(scan::Up)},
    {"\x1b[B", KeyPress::Extended(scan::Down)},
    {"\x1b[C", KeyPress::Extended(scan::Right)},
    {"\x1b[D", KeyPress::Extended(scan::Left)},
    {"\x1b[H", KeyPress::Extended(scan::Home)},
    {"\x1b[1~", KeyPress::Extended(scan::Home)},
    {"\x1b[F", KeyPress::Extended(scan::End)},
    {"\x1b[4~", KeyPress::Extended(scan::End)},
    {"\x1b[2~", KeyPress::Extended(scan::Ins)},
    {"\x1b[3~", KeyPress::Extended(scan::Del)},
    {"\x1b[5~", KeyPress::Extended(scan::PgUp)},
    {"\x1b[6~", KeyPress::Extended(scan::PgDn)},
    {"\x1bOP", KeyPress::Extended(scan::F1)},
    {"\x1bOQ", KeyPress::Extended(scan::F1 + 1)},
    {"\x1bOR", KeyPress::Extended(scan::F1 + 2)},
    {"\x1bOS", KeyPress::Extended(scan::F1 + 3)},
    {"\x1b[15~", KeyPress::Extended(scan::F1 + 4)},
    {"\x1b[17~", KeyPress::Extended(scan::F1 + 5)},
    {"\x1b[18~", KeyPress::Extended(scan::F1 + 6)},
    {"\x1b[19~", KeyPress::Extended(scan::F1 + 7)},
    {"\x1b[20~", KeyPress::Extended(scan::F1 + 8)},
    {"\x1b[21~", KeyPress::Extended(scan::F10)},
    {"\x1b[23~", KeyPress::Extended(scan::F11)},
    {"\x1b[24~", KeyPress::Extended(scan::F12)},
    {"\x1b[1;5D", KeyPress::Extended(scan::CtrlLeft)},
    {"\x1b[1;5C", KeyPress::Extended(scan::CtrlRight)},
    {"\x1b[1;5F", KeyPress::Extended(scan::CtrlEnd)},
    {"\x1b[1;5H", KeyPress::Extended(scan::CtrlHome)},
    {"\x1b[5;5~", KeyPress::Extended(scan::CtrlPgUp)},
    {"\x1b[6;5~", KeyPress::Extended(scan::CtrlPgDn)},
    {"\x1b[Z", KeyPress::Extended(scan::ShiftTab)},
}};
