"""A program in a pseudo-terminal of its own, read through a VT emulator (pyte).

Shared by the pty end-to-end tests: start the program with a TERM of choice, send raw bytes,
poll the emulated screen (or any condition) until it holds, with a time limit instead of sleeps.
"""

import fcntl
import os
import pty
import select
import signal
import struct
import subprocess
import tempfile
import termios
import time

import pyte

DEFAULT_TIMEOUT = 5.0


class BrightColourScreen(pyte.Screen):
    """pyte reads the bright colours 90-97 and 100-107 as bold with the dark colour; here they are
    colours of their own ("brightwhite"), so 16-colour output can be checked cell by cell."""

    def select_graphic_rendition(self, *attrs):
        plain = []
        bright = {}
        for attr in attrs:
            if 90 <= attr <= 97:
                bright["fg"] = "bright" + pyte.graphics.FG_ANSI[attr - 60]
            elif 100 <= attr <= 107:
                bright["bg"] = "bright" + pyte.graphics.BG_ANSI[attr - 60]
            else:
                plain.append(attr)
        if plain or not bright:
            super().select_graphic_rendition(*plain)
        if bright:
            self.cursor.attrs = self.cursor.attrs._replace(**bright)

    def erase_in_display(self, how=0, *args, **kwargs):
        # pyte erases only the cells it has stored so far; a terminal erases every cell of the
        # range in the current background, as curses expects where the terminal has bce.
        for y in range(self.lines):
            line = self.buffer[y]
            for x in range(self.columns):
                line[x] = line[x]
        super().erase_in_display(how, *args, **kwargs)


class PtyTerminal:
    def __init__(self, argv, term, rows=25, columns=80, env=None, ignore_hangup=False,
                 stdout=None):
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.initial_modes = termios.tcgetattr(slave)
        environment = {k: v for k, v in os.environ.items() if k not in ("LINES", "COLUMNS")}
        environment["TERM"] = term
        environment.update(env or {})

        def become_terminal_owner():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            if ignore_hangup:
                signal.signal(signal.SIGHUP, signal.SIG_IGN)

        self.errors = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(argv, stdin=slave, stdout=stdout or slave, stderr=self.errors,
                                     env=environment, start_new_session=True,
                                     preexec_fn=become_terminal_owner)
        self.slave = slave  # kept open, to read the terminal's modes after the program
        self.screen = BrightColourScreen(columns, rows)
        self.stream = pyte.ByteStream(self.screen)
        self.raw = bytearray()

    def pump(self, seconds):
        """Reads what the program wrote within the given time into the emulator."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if self.master is None:
                time.sleep(max(left, 0))
                return
            ready, _, _ = select.select([self.master], [], [], max(left, 0))
            if not ready:
                return
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            self.raw += data
            self.stream.feed(data)

    def wait_for(self, condition, what, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            if condition():
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}\n{self.dump()}")
            self.pump(0.02)

    def shows(self, text):
        return any(text in line for line in self.screen.display)

    def wait_for_text(self, text, timeout=DEFAULT_TIMEOUT):
        self.wait_for(lambda: self.shows(text), repr(text), timeout)

    def send(self, data):
        os.write(self.master, data)

    def row(self, number):
        """Row 1-25 of the emulated screen, 80 characters."""
        return self.screen.display[number - 1]

    def cell(self, row, column):
        return self.screen.buffer[row - 1][column - 1]

    def resize(self, rows, columns):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.screen.resize(rows, columns)  # the kernel sends SIGWINCH

    def signal(self, number):
        self.proc.send_signal(number)

    def modes(self):
        return termios.tcgetattr(self.slave)

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while self.proc.poll() is None:
            if time.monotonic() > deadline:
                raise AssertionError(f"program did not end\n{self.dump()}")
            self.pump(0.02)
        self.pump(0)
        return self.proc.returncode

    def close_terminal(self):
        os.close(self.master)
        self.master = None

    def stderr_text(self):
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace")

    def dump(self):
        lines = "\n".join(f"{i + 1:2}|{line}|" for i, line in enumerate(self.screen.display))
        return f"{lines}\nstderr: {self.stderr_text()!r}\nlast output: {bytes(self.raw[-300:])!r}"

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.master is not None:
            os.close(self.master)
            self.master = None
        os.close(self.slave)
        self.errors.close()


MENU = "PRESS KEY TO SELECT"
UNIT_QUESTION = "ENTER 'm' FOR"


def reach_menu(terminal):
    """Waits for the program's menu, answering the unit question on the way if it is asked."""
    terminal.wait_for(lambda: terminal.shows(MENU) or terminal.shows(UNIT_QUESTION),
                      "the menu or the unit question")
    if not terminal.shows(MENU):
        terminal.send(b"i\r")
        terminal.wait_for_text(MENU)


class KeyEcho:
    """key_echo in a pty: send bytes, read back the key press it reports."""

    def __init__(self, key_echo, term, wait_ready=True, **options):
        self.log_path = tempfile.mktemp(prefix="key_echo.")
        self.terminal = PtyTerminal([key_echo, self.log_path], term, **options)
        self.seen = 0
        if wait_ready:
            self.terminal.wait_for_text("key_echo ready")

    def lines(self):
        try:
            with open(self.log_path) as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def keys_for(self, data, count=1, timeout=DEFAULT_TIMEOUT):
        """Sends the bytes and returns the next `count` key presses reported, as "C n" / "S n"."""
        self.terminal.send(data)
        self.terminal.wait_for(lambda: len(self.lines()) >= self.seen + count,
                               f"{count} key(s) for {data!r}", timeout)
        new = self.lines()[self.seen:]
        self.seen += len(new)
        return new

    def stop(self):
        self.terminal.stop()
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
