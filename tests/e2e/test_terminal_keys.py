"""Keys through a real pseudo-terminal: the bytes each terminal type sends, and the PC key press the
terminal platform makes of them (read back through key_echo).

Usage: test_terminal_keys.py PROGRAM KEY_ECHO
"""

import sys
import time
import unittest

from pty_terminal import KeyEcho


def c(code):
    return f"C {code}"


def s(scan):
    return f"S {scan}"


UNUSED = s(255)

# Bytes any terminal type may send (xterm-style forms are taught to curses where terminfo lacks
# them), and the key press each must give.
COMMON = [
    (b"a", c(97)), (b"Z", c(90)), (b" ", c(32)), (b"~", c(126)),
    (b"\r", c(13)), (b"\n", c(10)), (b"\t", c(9)),
    (b"\x7f", c(8)), (b"\x08", c(8)),
    (b"\x03", c(3)), (b"\x1a", c(26)), (b"\x1c", c(28)), (b"\x13", c(19)), (b"\x11", c(17)),
    (b"\x16", c(22)), (b"\x0f", c(15)), (b"\x12", c(18)), (b"\x1d", c(29)), (b"\x1f", c(31)),
    (b"\x00", s(3)),
    (b"\x1b", c(27)),
    (b"\x1b[A", s(72)), (b"\x1b[B", s(80)), (b"\x1b[C", s(77)), (b"\x1b[D", s(75)),
    (b"\x1b[H", s(71)), (b"\x1b[1~", s(71)), (b"\x1b[F", s(79)), (b"\x1b[4~", s(79)),
    (b"\x1b[2~", s(82)), (b"\x1b[3~", s(83)), (b"\x1b[5~", s(73)), (b"\x1b[6~", s(81)),
    (b"\x1bOP", s(59)), (b"\x1bOQ", s(60)), (b"\x1bOR", s(61)), (b"\x1bOS", s(62)),
    (b"\x1b[15~", s(63)), (b"\x1b[17~", s(64)), (b"\x1b[18~", s(65)), (b"\x1b[19~", s(66)),
    (b"\x1b[20~", s(67)), (b"\x1b[21~", s(68)), (b"\x1b[23~", s(133)), (b"\x1b[24~", s(134)),
    (b"\x1b[1;5D", s(115)), (b"\x1b[1;5C", s(116)), (b"\x1b[1;5F", s(117)),
    (b"\x1b[1;5H", s(119)), (b"\x1b[5;5~", s(132)), (b"\x1b[6;5~", s(118)),
    (b"\x1b[Z", s(15)),
    # Alt with a key: never Esc followed by the key.
    (b"\x1ba", s(30)), (b"\x1bA", s(30)), (b"\x1bq", s(16)), (b"\x1bm", s(50)), (b"\x1b1", s(120)),
    (b"\x1b0", s(129)), (b"\x1b\x7f", s(14)), (b"\x1b\r", s(28)), (b"\x1b!", UNUSED),
    (b"\x1b\x1b[A", s(152)), (b"\x1b\x1bOP", s(104)), (b"\x1b\xc3\xa9", UNUSED),
    # Typed characters in code page 437, or the unused key.
    ("é".encode(), c(130)), ("Ç".encode(), c(128)), ("░".encode(), c(176)),
    ("\u00a0".encode(), c(255)), ("€".encode(), UNUSED), ("♪".encode(), UNUSED),
    ("☺".encode(), UNUSED),
    # Invalid UTF-8 is the unused key too: a byte that never occurs, a stray continuation byte, a
    # character cut off.
    (b"\xff", UNUSED), (b"\x80", UNUSED), (b"\xc3", UNUSED), (b"\xe2\x99", UNUSED),
    # A sequence no terminfo knows is one key, not a spray of characters.
    (b"\x1b[99~", UNUSED), (b"\x1b[1;8Q", UNUSED), (b"\x1bOZ", UNUSED),
]

# The forms of each terminal type's own terminfo.
OWN = {
    "xterm-256color": [
        (b"\x1bOA", s(72)), (b"\x1bOD", s(75)), (b"\x1bOH", s(71)), (b"\x1bOF", s(79)),
        (b"\x1b[1;2P", s(84)), (b"\x1b[24;2~", s(136)), (b"\x1b[15;5~", s(98)),
        (b"\x1b[1;3P", s(104)), (b"\x1b[1;3A", s(152)), (b"\x1b[1;2A", s(72)),
        (b"\x1b[3;5~", s(147)), (b"\x1b[1;7D", UNUSED), (b"\x1bOM", c(13)),
    ],
    "tmux-256color": [
        (b"\x1bOA", s(72)), (b"\x1bOB", s(80)), (b"\x1b[1;2P", s(84)), (b"\x1b[1;3D", s(155)),
        (b"\x1b[1;5A", s(141)), (b"\x1b[2;5~", s(146)),
    ],
    "screen": [(b"\x1bOA", s(72)), (b"\x1bOC", s(77))],
    "linux": [
        (b"\x1b[[A", s(59)), (b"\x1b[[E", s(63)), (b"\x1b[G", s(76)), (b"\x1b[25~", s(84)),
    ],
    "vt220": [(b"\x1b[28~", UNUSED), (b"\x1b[25~", s(84))],
    "vt100": [(b"\x1bOA", s(72)), (b"\x1bOt", s(63))],
}


class TerminalKeys(unittest.TestCase):
    def check_term(self, term):
        echo = KeyEcho(KEY_ECHO, term)
        try:
            wrong = []
            for data, expected in COMMON + OWN[term]:
                got = echo.keys_for(data)
                if got != [expected]:
                    wrong.append(f"{data!r}: {got} instead of {expected}")
            # Nothing arrives late, or twice.
            echo.terminal.pump(0.1)
            late = echo.lines()[echo.seen:]
            self.assertEqual(wrong + late, [], f"TERM={term}")
        finally:
            echo.stop()

    def test_xterm_256color(self):
        self.check_term("xterm-256color")

    def test_tmux_256color(self):
        self.check_term("tmux-256color")

    def test_screen(self):
        self.check_term("screen")

    def test_linux(self):
        self.check_term("linux")

    def test_vt220(self):
        self.check_term("vt220")

    def test_vt100(self):
        self.check_term("vt100")

    def test_a_byte_that_breaks_a_character_is_a_key_of_its_own(self):
        echo = KeyEcho(KEY_ECHO, "xterm-256color")
        try:
            self.assertEqual(echo.keys_for(b"\xc3(", count=2), [UNUSED, c(40)])
        finally:
            echo.stop()

    def test_lone_esc_comes_after_the_short_escape_delay(self):
        # curses' default delay is a whole second; a lone Esc must not take that long.
        echo = KeyEcho(KEY_ECHO, "xterm-256color")
        try:
            start = time.monotonic()
            self.assertEqual(echo.keys_for(b"\x1b"), [c(27)])
            self.assertLess(time.monotonic() - start, 0.5)
        finally:
            echo.stop()


if __name__ == "__main__":
    PROGRAM, KEY_ECHO = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
