"""The terminal platform's output through a pseudo-terminal and a VT emulator: colours for 16, 8 and
no colours, glyphs, the cursor and its shapes, the bell, resizing, restoring the terminal on every
way out, and the final screen when standard output is not a terminal.

Usage: test_terminal_screen.py PROGRAM KEY_ECHO
"""

import os
import re
import signal
import sys
import tempfile
import unittest

from pty_terminal import MENU, KeyEcho, PtyTerminal, reach_menu

PC_COLOURS = ["black", "blue", "green", "cyan", "red", "magenta", "brown", "white"]
GLYPHS = "░▒▓█─│☺♥é⌂"  # codes 176 177 178 219 196 179 1 3 130 127 on key_echo's row 25
COLOUR_CODE = re.compile(rb"\x1b\[([0-9;]*)m")


def colour_parameters(raw):
    """Every SGR parameter that sets a colour (30-49, 90-107, 38/48 forms)."""
    found = set()
    for match in COLOUR_CODE.finditer(raw):
        for parameter in match.group(1).split(b";"):
            if parameter and (30 <= int(parameter) <= 49 or 90 <= int(parameter) <= 107):
                found.add(int(parameter))
    return found


class Session:
    """key_echo in a pty for one test."""

    def __init__(self, test, term, wait_ready=True, **options):
        self.echo = KeyEcho(KEY_ECHO, term, wait_ready=wait_ready, **options)
        test.addCleanup(self.echo.stop)
        self.terminal = self.echo.terminal
        if wait_ready:
            # The whole first frame: the chart's last glyph and the cursor below the first line.
            self.terminal.wait_for(lambda: self.terminal.row(25)[35] == GLYPHS[-1] and
                                   self.terminal.screen.cursor.y == 1, "the first frame")


class Colours(unittest.TestCase):
    def chart(self, terminal):
        return [terminal.cell(25, column) for column in range(1, 26)]

    def test_sixteen_colours_in_pc_order(self):
        for term in ("xterm-256color", "tmux-256color"):
            with self.subTest(term=term):
                terminal = Session(self, term).terminal
                chart = self.chart(terminal)
                expected = PC_COLOURS + ["bright" + name for name in PC_COLOURS]
                self.assertEqual([cell.fg for cell in chart[:16]], expected)
                self.assertEqual({cell.bg for cell in chart[:16]}, {"black"})
                self.assertEqual([cell.bg for cell in chart[16:24]], PC_COLOURS)
                self.assertEqual({cell.fg for cell in chart[16:25]}, {"brightwhite"})
                # Bright white on black is what the program writes everywhere.
                ready = terminal.cell(1, 1)
                self.assertEqual((ready.data, ready.fg, ready.bg), ("k", "brightwhite", "black"))

    def test_eight_colours_bright_as_bold(self):
        for term in ("screen", "linux"):
            with self.subTest(term=term):
                terminal = Session(self, term).terminal
                chart = self.chart(terminal)
                self.assertEqual([cell.fg for cell in chart[1:8]], PC_COLOURS[1:])
                self.assertEqual([cell.bold for cell in chart[1:8]], [False] * 7)
                self.assertEqual([cell.fg for cell in chart[9:16]], PC_COLOURS[1:])
                self.assertEqual([cell.bold for cell in chart[9:16]], [True] * 7)
                self.assertEqual(chart[0].data, " ")  # black on black shows nothing
                self.assertEqual([cell.bg for cell in chart[16:24]], PC_COLOURS)
                ready = terminal.cell(1, 1)
                self.assertEqual((ready.fg, ready.bg, ready.bold), ("white", "black", True))

    def test_monochrome_has_no_colour_codes(self):
        terminal = Session(self, "vt100").terminal
        self.assertEqual(colour_parameters(bytes(terminal.raw)), set())
        chart = self.chart(terminal)
        self.assertEqual([cell.bold for cell in chart[:16]], [False] * 8 + [True] * 8)
        self.assertEqual([cell.reverse for cell in chart[16:24]], [False] + [True] * 7)
        self.assertTrue(terminal.cell(1, 1).bold)

    def test_blinking_attribute_blinks(self):
        terminal = Session(self, "xterm-256color").terminal
        blink = [m.group(1) for m in COLOUR_CODE.finditer(bytes(terminal.raw))
                 if b"5" in m.group(1).split(b";")]
        self.assertTrue(blink, "no SGR 5 for the blinking cell")


class Glyphs(unittest.TestCase):
    def test_code_page_437_glyphs_in_utf8(self):
        for term in ("xterm-256color", "vt100"):
            with self.subTest(term=term):
                terminal = Session(self, term).terminal
                self.assertEqual(terminal.row(25)[26:36], GLYPHS)
                # No control byte of the model reaches the terminal.
                self.assertNotIn(b"\x01", bytes(terminal.raw))


class Cursor(unittest.TestCase):
    def test_shapes_with_decscusr_and_the_users_shape_at_the_end(self):
        session = Session(self, "xterm-256color")
        terminal = session.terminal
        raw = bytes(terminal.raw)
        self.assertIn(b"\x1b[4 q", raw)  # underline: overwrite
        self.assertNotIn(b"\x1b[2 q", raw)
        self.assertEqual(terminal.screen.cursor.x, 0)
        self.assertEqual(session.echo.keys_for(b"\x1b[2~"), ["S 82"])
        terminal.wait_for(lambda: b"\x1b[2 q" in terminal.raw, "block shape (insert)")
        terminal.wait_for(lambda: (terminal.screen.cursor.y, terminal.screen.cursor.x) == (2, 0),
                          "cursor below the key")
        before_end = len(terminal.raw)
        terminal.signal(signal.SIGTERM)
        self.assertEqual(terminal.wait_exit(), 128 + signal.SIGTERM)
        ending = bytes(terminal.raw[before_end:])
        self.assertIn(b"\x1b[0 q", ending)
        self.assertEqual(re.findall(rb"\x1b\[\?25[hl]", bytes(terminal.raw))[-1], b"\x1b[?25h")

    def test_shapes_without_decscusr(self):
        for term, overwrite, insert in (("screen", b"\x1b[34h\x1b[?25h", b"\x1b[34l"),
                                        ("linux", b"\x1b[?0c", b"\x1b[?8c")):
            with self.subTest(term=term):
                session = Session(self, term)
                terminal = session.terminal
                self.assertIn(overwrite, bytes(terminal.raw))
                mark = len(terminal.raw)
                session.echo.keys_for(b"\x1b[2~")
                terminal.wait_for(lambda: insert in terminal.raw[mark:], "very visible cursor")
                self.assertNotIn(b" q", bytes(terminal.raw))

    def test_bell(self):
        session = Session(self, "xterm-256color")
        mark = len(session.terminal.raw)
        self.assertEqual(session.echo.keys_for(b"\x07"), ["C 7"])
        session.terminal.wait_for(lambda: b"\x07" in session.terminal.raw[mark:], "the bell")


class EndingRestoresTheTerminal(unittest.TestCase):
    def test_signals(self):
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT):
            with self.subTest(signal=signal.Signals(number).name):
                terminal = Session(self, "xterm-256color").terminal
                self.assertNotEqual(terminal.modes(), terminal.initial_modes)  # raw while running
                terminal.signal(number)
                self.assertEqual(terminal.wait_exit(), 128 + number)
                self.assertEqual(terminal.modes(), terminal.initial_modes)
                self.assertIn(b"\x1b[?1049l", bytes(terminal.raw))  # back from the alternate screen

    def test_closed_terminal(self):
        # With SIGHUP ignored (nohup) only the end of input tells the program.
        terminal = Session(self, "xterm-256color", ignore_hangup=True).terminal
        terminal.close_terminal()
        self.assertEqual(terminal.wait_exit(), 128 + signal.SIGHUP)


class WindowSize(unittest.TestCase):
    def test_too_small_then_larger_then_exact(self):
        session = Session(self, "xterm-256color")
        terminal = session.terminal
        original = list(terminal.screen.display)

        terminal.resize(20, 60)
        terminal.wait_for_text("80 x 24 needed")
        # The program carries on meanwhile.
        self.assertEqual(session.echo.keys_for(b"x"), ["C 120"])

        terminal.resize(30, 100)
        terminal.wait_for_text("C 120")
        expected = [line + " " * 20 for line in original]
        expected[1] = "C 120".ljust(100)
        terminal.wait_for(lambda: terminal.screen.display[:25] == expected, "the grid top left")
        self.assertEqual(terminal.screen.display[25:], [" " * 100] * 5)

        terminal.resize(25, 80)
        terminal.wait_for(lambda: terminal.screen.display == [line[:80] for line in expected],
                          "the exact screen")

    def test_margins_in_the_screens_background(self):
        # Black as the screen's blanks, not the terminal's own (light) background: from the start
        # and after growing, with and without bce.
        for term, rows, grown in (("xterm-256color", 30, False), ("xterm-256color", 25, True),
                                  ("tmux-256color", 25, True), ("screen", 30, False)):
            with self.subTest(term=term, grown=grown):
                terminal = PtyTerminal([PROGRAM], term, rows=rows, columns=100)
                self.addCleanup(terminal.stop)
                reach_menu(terminal)
                if grown:
                    terminal.resize(30, 100)
                margin = [(row, column) for row in range(1, 31) for column in range(81, 101)]
                margin += [(row, column) for row in range(26, 31) for column in range(1, 81)]
                terminal.wait_for(lambda: {terminal.cell(*at).bg for at in margin} == {"black"},
                                  "black margins")

    def test_starting_small(self):
        terminal = Session(self, "xterm-256color", wait_ready=False, rows=23, columns=80).terminal
        terminal.wait_for_text("80 x 24 needed")
        terminal.resize(25, 80)
        terminal.wait_for_text("key_echo ready")


class FinalScreen(unittest.TestCase):
    def test_drawn_on_the_terminal_and_written_to_standard_output(self):
        with tempfile.TemporaryFile() as output:
            terminal = PtyTerminal([PROGRAM], "xterm-256color", stdout=output)
            self.addCleanup(terminal.stop)
            reach_menu(terminal)
            terminal.send(b"\x1b")
            self.assertEqual(terminal.wait_exit(), 0)
            self.assertEqual(terminal.modes(), terminal.initial_modes)
            output.seek(0)
            lines = output.read().decode().split("\n")
            self.assertEqual(len(lines), 26)  # 25 lines, each ended by LF
            self.assertEqual(lines[-1], "")
            self.assertTrue(any(MENU in line for line in lines))
            self.assertTrue(all(line == line.rstrip(" ") for line in lines))


class UnknownTerminalType(unittest.TestCase):
    def test_says_so_and_draws_for_a_basic_terminal(self):
        terminal = PtyTerminal([PROGRAM], "no-such-terminal")
        self.addCleanup(terminal.stop)
        terminal.wait_for(lambda: "no-such-terminal" in terminal.stderr_text(), "the message")
        self.assertIn("export TERM=", terminal.stderr_text())
        reach_menu(terminal)
        self.assertNotEqual(terminal.modes(), terminal.initial_modes)  # raw: keys act at once
        terminal.send(b"\x1b")
        self.assertEqual(terminal.wait_exit(), 0)
        self.assertEqual(terminal.modes(), terminal.initial_modes)


if __name__ == "__main__":
    PROGRAM, KEY_ECHO = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
