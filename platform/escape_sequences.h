// The escape sequences of xterm-style terminals that stream input understands, and the PC key each
// one stands for. The terminal decoder also teaches curses those of them its terminfo lacks.
#pragma once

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
    {"\x1b[A", KeyPress::ScanCode(scan::Up)},
    {"\x1b[B", KeyPress::ScanCode(scan::Down)},
    {"\x1b[C", KeyPress::ScanCode(scan::Right)},
    {"\x1b[D", KeyPress::ScanCode(scan::Left)},
    {"\x1b[H", KeyPress::ScanCode(scan::Home)},
    {"\x1b[1~", KeyPress::ScanCode(scan::Home)},
    {"\x1b[F", KeyPress::ScanCode(scan::End)},
    {"\x1b[4~", KeyPress::ScanCode(scan::End)},
    {"\x1b[2~", KeyPress::ScanCode(scan::Ins)},
    {"\x1b[3~", KeyPress::ScanCode(scan::Del)},
    {"\x1b[5~", KeyPress::ScanCode(scan::PgUp)},
    {"\x1b[6~", KeyPress::ScanCode(scan::PgDn)},
    {"\x1bOP", KeyPress::ScanCode(scan::F1)},
    {"\x1bOQ", KeyPress::ScanCode(scan::F1 + 1)},
    {"\x1bOR", KeyPress::ScanCode(scan::F1 + 2)},
    {"\x1bOS", KeyPress::ScanCode(scan::F1 + 3)},
    {"\x1b[15~", KeyPress::ScanCode(scan::F1 + 4)},
    {"\x1b[17~", KeyPress::ScanCode(scan::F1 + 5)},
    {"\x1b[18~", KeyPress::ScanCode(scan::F1 + 6)},
    {"\x1b[19~", KeyPress::ScanCode(scan::F1 + 7)},
    {"\x1b[20~", KeyPress::ScanCode(scan::F1 + 8)},
    {"\x1b[21~", KeyPress::ScanCode(scan::F10)},
    {"\x1b[23~", KeyPress::ScanCode(scan::F11)},
    {"\x1b[24~", KeyPress::ScanCode(scan::F12)},
    {"\x1b[1;5D", KeyPress::ScanCode(scan::CtrlLeft)},
    {"\x1b[1;5C", KeyPress::ScanCode(scan::CtrlRight)},
    {"\x1b[1;5F", KeyPress::ScanCode(scan::CtrlEnd)},
    {"\x1b[1;5H", KeyPress::ScanCode(scan::CtrlHome)},
    {"\x1b[5;5~", KeyPress::ScanCode(scan::CtrlPgUp)},
    {"\x1b[6;5~", KeyPress::ScanCode(scan::CtrlPgDn)},
    {"\x1b[Z", KeyPress::ScanCode(scan::ShiftTab)},
}};
