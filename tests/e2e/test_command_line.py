"""The command line in a pseudo-terminal: --help, -h and --version print and exit 0 (74 where they
cannot be written), anything else is refused with status 2 and shown in a safe form; none of them
touches the terminal, and the version is the banner's.

Usage: test_command_line.py PROGRAM KEY_ECHO
"""

import pathlib
import re
import subprocess
import sys
import unittest

from pty_terminal import UNIT_QUESTION, PtyTerminal

# The version as cmake/version.cmake writes it, the one place it is written.
VERSION = re.search(r"^set\(SPROCKETMATIC_VERSION (\S+)\)$",
                    (pathlib.Path(__file__).parents[2] / "cmake" / "version.cmake").read_text(),
                    re.MULTILINE).group(1)


def run(*arguments):
    """The program with the arguments in a pty of its own; returns (status, stdout, stderr, what reached the terminal)."""
    terminal = PtyTerminal([PROGRAM, *arguments], "xterm-256color", stdout=subprocess.PIPE)
    try:
        output = terminal.proc.stdout.read().decode()
        status = terminal.wait_exit()
        terminal.pump(0.05)
        return status, output, terminal.stderr_text(), bytes(terminal.raw)
    finally:
        terminal.proc.stdout.close()
        terminal.stop()


class Options(unittest.TestCase):
    def assert_refused(self, arguments, shown, what):
        """The arguments are refused with status 2, the first one refused shown as `shown` as an
        unknown `what`, and the terminal untouched."""
        status, output, errors, drawn = run(*arguments)
        self.assertEqual(status, 2)
        self.assertEqual(output, "")
        self.assertEqual(errors, f"sprocketmatic: unknown {what} '{shown}'\n"
                                 "Try 'sprocketmatic --help'.\n")
        self.assertEqual(drawn, b"")

    def test_help_and_version_on_standard_output(self):
        for arguments, first_line in ((["--help"], "sprocketmatic - a gearing calculator"),
                                      (["-h"], "sprocketmatic - a gearing calculator"),
                                      (["--version"], f"sprocketmatic {VERSION}\n")):
            with self.subTest(arguments=arguments):
                status, output, errors, drawn = run(*arguments)
                self.assertEqual(status, 0)
                self.assertTrue(output.startswith(first_line), output)
                self.assertEqual(errors, "")
                self.assertEqual(drawn, b"")  # no curses start: the terminal is untouched

    def test_other_arguments_are_refused(self):
        # A word first stands where a subcommand's name does; anywhere else it is an argument.
        for arguments, shown, what in ((["--bogus"], "--bogus", "argument"),
                                       (["-v"], "-v", "argument"), ([""], "", "argument"),
                                       (["metric"], "metric", "subcommand"),
                                       (["chart", "--help"], "chart", "subcommand"),
                                       (["--help", "chart"], "chart", "argument")):
            with self.subTest(arguments=arguments):
                self.assert_refused(arguments, shown, what)

    def test_a_refused_argument_is_shown_in_a_safe_form(self):
        # An escape sequence would clear the user's screen; bytes that are not UTF-8 are not text.
        for argument, shown in ((b"\x1b[2J", r"\e[2J"), (b"caf\xe9\xff", r"caf\xe9\xff"),
                                (b"\xc2\x9b2J\x07", r"\xc2\x9b2J\x07"),
                                ("m\u00e9trique".encode(), "m\u00e9trique"),
                                # Format characters would reverse or hide what follows them.
                                ("\u202eevil\u200b\ufeff".encode(), r"\u202eevil\u200b\ufeff"),
                                ("\U000e0041".encode(), r"\U000e0041")):
            with self.subTest(argument=argument):
                self.assert_refused([argument], shown, "subcommand")
                self.assert_refused(["--help", argument], shown, "argument")

    def test_help_and_version_that_cannot_be_written_are_not_success(self):
        # As for the final screen: a message on standard error and status 74.
        # A subcommand's message is the subcommand's, as its refusals and notes are.
        for option, what in (("--help", "sprocketmatic: the help"),
                             ("--version", "sprocketmatic: the version"),
                             ("solve --help", "sprocketmatic solve: the help"),
                             ("ratio-chart --driver 10 --driven 80",
                              "sprocketmatic ratio-chart: the data")):
            for where, redirection, reason in (("a full device", ">/dev/full",
                                                "No space left on device"),
                                               ("a closed standard output", ">&-",
                                                "Bad file descriptor")):
                with self.subTest(option=option, where=where):
                    done = subprocess.run(["sh", "-c", f'exec "$0" {option} {redirection}',
                                           PROGRAM], stdin=subprocess.DEVNULL,
                                          stderr=subprocess.PIPE, text=True, timeout=10)
                    self.assertEqual(done.returncode, 74)
                    self.assertEqual(done.stderr, f"{what} could not be written "
                                                  f"to standard output: {reason}\n")

    def test_the_terminal_modes_stay_as_they_were(self):
        terminal = PtyTerminal([PROGRAM, "--nonsense"], "xterm-256color")
        self.addCleanup(terminal.stop)
        self.assertEqual(terminal.wait_exit(), 2)
        self.assertEqual(terminal.modes(), terminal.initial_modes)

    def test_the_version_is_the_banners(self):
        _, output, _, _ = run("--version")
        major_minor = output.split()[1].rsplit(".", 1)[0]
        terminal = PtyTerminal([PROGRAM], "xterm-256color")
        self.addCleanup(terminal.stop)
        terminal.wait_for_text(UNIT_QUESTION)
        self.assertEqual(terminal.row(2).strip(), f"SPROCKETMATIC  v{major_minor}")


if __name__ == "__main__":
    PROGRAM, KEY_ECHO = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
