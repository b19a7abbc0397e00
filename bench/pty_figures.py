"""The program as a person meets it, measured through a real pseudo-terminal: start to the first
complete frame, key press to completed frame, bytes per frame against the cells that changed, a
paste, idle CPU at the menu, in an answer and on a page, peak memory, and one stream-mode run.
Prints a Markdown section with the figures and the goals; exits 1 if a goal is missed.

A frame counts as completed when the program is back in poll() waiting for the next key, having
run since the key was sent (its CPU time has grown): everything it wrote for the frame is then in
the pty. Input that can take the program more than one read (a paste) counts as done when its own
frame is on the emulated screen: the program is waited for until it has drawn the whole paste. (The scheduler's count of runs will not do: a task woken from a delayed dequeue is not
counted again.) The kernel's own counters give the bytes written (/proc/PID/io) and CPU time
(/proc/PID/stat, /proc/PID/schedstat); frames are counted in the output, and the emulator (pyte)
is fed after the first few presses of each kind to count the changed cells.

Usage: pty_figures.py PROGRAM
"""

import fcntl
import os
import statistics
import struct
import subprocess
import sys
import termios
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from pty_terminal import PtyTerminal  # noqa: E402

TERM = "xterm-256color"
POLL_SYSCALLS = {"7", "271"}  # poll, ppoll on x86-64
# curses ends every refresh by resetting the attributes: one sgr0 a frame, however many write
# calls the frame took (every screen here is drawn in one colour pair, so none comes mid-frame).
FRAME_END = subprocess.run(["tput", "-T", TERM, "sgr0"], capture_output=True,
                           check=True).stdout
PRESSES = 1000
PASTES = 50
IDLE_SECONDS = 10
WORKED_EXAMPLE = b"i\r4" b"10\r" b"5" b"80\r" b"3" b"33.5\r" b"2" b"12000\r" b"6"
RPM_PROMPT = "PEAK ENGINE RPM IN rpm? "


class Process:
    """The kernel's view of the program."""

    def __init__(self, pid):
        self.pid = pid

    def _read(self, name):
        with open(f"/proc/{self.pid}/{name}") as f:
            return f.read()

    def waiting_in_poll(self):
        return self._read("syscall").split(" ", 1)[0] in POLL_SYSCALLS

    def waiting_for_input(self):
        """Blocked reading or polling standard input (stream mode)."""
        fields = self._read("syscall").split()
        return fields[0] in POLL_SYSCALLS or (fields[0] == "0" and int(fields[1], 16) == 0)

    def cpu_ns(self):
        return int(self._read("schedstat").split()[0])

    def cpu_ticks(self):
        fields = self._read("stat").rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime + stime

    def written(self):
        """(bytes, write calls) so far."""
        values = dict(line.split(": ") for line in self._read("io").splitlines())
        return int(values["wchar"]), int(values["syscw"])

    def peak_rss_kib(self):
        for line in self._read("status").splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
        raise RuntimeError("no VmHWM")


class Session:
    def __init__(self, program):
        self.terminal = PtyTerminal([program], TERM)
        self.process = Process(self.terminal.proc.pid)
        os.set_blocking(self.terminal.master, False)
        self.pending = bytearray()  # read, not yet fed to the emulator
        self.output = bytearray()  # everything the program has written, for counting frames

    def drain(self):
        try:
            while True:
                data = os.read(self.terminal.master, 65536)
                if not data:
                    return
                self.pending += data
                self.output += data
        except BlockingIOError:
            return

    def feed(self):
        """Hands what was read to the emulator."""
        self.drain()
        self.terminal.stream.feed(bytes(self.pending))
        self.terminal.raw += self.pending
        self.pending.clear()

    def wait_idle(self, since_cpu_ns, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            self.drain()
            if self.process.cpu_ns() > since_cpu_ns and self.process.waiting_in_poll():
                return time.perf_counter()
            if time.monotonic() > deadline:
                raise AssertionError(
                    "the program did not come back to its wait: syscall "
                    f"{self.process._read('syscall').strip()!r}, CPU time "
                    f"{self.process.cpu_ns()} ns (before: {since_cpu_ns}), "
                    f"{self.unread_input()} bytes unread on its terminal\n" +
                    self.terminal.dump())

    def unread_input(self):
        waiting = fcntl.ioctl(self.terminal.slave, termios.FIONREAD, b"\0\0\0\0")
        return struct.unpack("i", waiting)[0]

    def press(self, data, drawn=None):
        """Sends the bytes and waits until the program waits again, and, given drawn (a test of
        the emulated screen), until it holds: (seconds, bytes written, frames written)."""
        self.drain()
        already = len(self.output)
        ran = self.process.cpu_ns()
        written, _ = self.process.written()
        start = time.perf_counter()
        os.write(self.terminal.master, data)
        done = self.wait_idle(ran)
        while drawn is not None and not drawn():
            # Woken by part of the input, the program waits again before it has all of it.
            done = self.wait_idle(self.process.cpu_ns())
        after_written, _ = self.process.written()
        self.drain()
        frames = bytes(self.output[already:]).count(FRAME_END)
        return done - start, after_written - written, frames

    def cells(self):
        return [[(c.data, c.fg, c.bg, c.bold) for c in row.values()]
                for row in (self.terminal.screen.buffer[y] for y in range(25))]

    def press_counting_cells(self, data, drawn=None):
        self.feed()
        before = self.cells()
        seconds, written, frames = self.press(data, drawn)
        self.feed()
        after = self.cells()
        changed = sum(b != a for rb, ra in zip(before, after) for b, a in zip(rb, ra))
        return seconds, written, frames, changed

    def measure(self, series, data, press_number, drawn=None):
        """One press into the series; the first few also count the changed cells."""
        series.add(self.press_counting_cells(data, drawn) if press_number < 3 else
                   self.press(data, drawn))

    def idle_cpu(self, seconds):
        ticks, ns = self.process.cpu_ticks(), self.process.cpu_ns()
        time.sleep(seconds)
        self.drain()
        used_ms = (self.process.cpu_ticks() - ticks) * 1000 / os.sysconf("SC_CLK_TCK")
        return used_ms, (self.process.cpu_ns() - ns) / 1e6

    def shows(self, text):
        self.feed()
        return self.terminal.shows(text)

    def answer_is(self, prompt, answer):
        """The screen's text after the prompt, its rows run together, is the answer, then a blank."""
        self.feed()
        text = "".join(self.terminal.screen.display)
        if prompt not in text:
            return False
        after = text.split(prompt, 1)[1]
        return after.startswith(answer + " ")

    def stop(self):
        self.terminal.stop()


def start_to_first_frame(program, runs=20):
    """Seconds from spawning the program to its first complete frame, the unit question."""
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        session = Session(program)
        try:
            done = session.wait_idle(-1)
            times.append(done - start)
            assert session.shows("ENTER 'm' FOR"), session.terminal.dump()
        finally:
            session.stop()
    return times


class Series:
    def __init__(self, name):
        self.name = name
        self.seconds = []
        self.bytes = []
        self.frames = []
        self.cells = None

    def add(self, measured):
        self.seconds.append(measured[0])
        self.bytes.append(measured[1])
        self.frames.append(measured[2])
        if len(measured) > 3 and self.cells is None:
            self.cells = measured[3]

    def median_ms(self):
        return statistics.median(self.seconds) * 1000

    def p99_ms(self):
        return statistics.quantiles(self.seconds, n=100)[98] * 1000

    def typical_bytes(self):
        return int(statistics.median(self.bytes))


def stream_run(program, runs=20):
    """The worked example with both tables through a pipe, as a whole process: (wall s, CPU s,
    peak RSS KiB). The kernel would carry this interpreter's peak memory over into the child's
    rusage, so the peak is read from the program itself while it waits for the last key."""
    keys = WORKED_EXAMPLE + b"7x8x"
    walls, cpus = [], []
    for _ in range(runs):
        start = time.perf_counter()
        child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
        child.stdin.write(keys + b"\x1b")
        child.stdin.close()
        _, status, usage = os.wait4(child.pid, 0)
        walls.append(time.perf_counter() - start)
        child.returncode = os.waitstatus_to_exitcode(status)
        assert child.returncode == 0, child.returncode
        cpus.append(usage.ru_utime + usage.ru_stime)

    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    child.stdin.write(keys)
    child.stdin.flush()
    process = Process(child.pid)
    deadline = time.monotonic() + 5
    while not process.waiting_for_input() and time.monotonic() < deadline:
        time.sleep(0.01)
    peak = process.peak_rss_kib()
    child.stdin.close()  # the end of the input ends it
    assert child.wait() == 0
    return statistics.median(walls), statistics.median(cpus), peak


def main():
    program = os.path.realpath(sys.argv[1])
    starts = start_to_first_frame(program)

    session = Session(program)
    try:
        session.wait_idle(-1)
        for key in WORKED_EXAMPLE:
            session.press(bytes([key]))
        assert session.shows("TOP KART SPEED =  48 mph"), session.terminal.dump()

        # The full main screen drawn from nothing: a resize repaints every cell.
        session.feed()
        ran = session.process.cpu_ns()
        written, _ = session.process.written()
        session.terminal.resize(26, 80)
        session.wait_idle(ran)
        full_screen_bytes = session.process.written()[0] - written
        session.feed()
        ran = session.process.cpu_ns()
        session.terminal.resize(25, 80)
        session.wait_idle(ran)
        session.feed()

        menu_key = Series("menu key that redraws the main screen (0)")
        for i in range(PRESSES):
            session.measure(menu_key, b"0", i)

        speed_table = Series("7, the speed table")
        table_to_menu = Series("any key from the speed table back to the menu")
        for i in range(PRESSES):
            session.measure(speed_table, b"7", i)
            session.measure(table_to_menu, b"x", i)

        value_entry = Series("Enter after a value (4, 10, Enter)")
        for i in range(20):
            session.press(b"4")
            session.press(b"1")
            session.press(b"0")
            session.measure(value_entry, b"\r", 0)

        # An answer: the peak rpm prompt, a character typed and taken back again and again.
        session.press(b"2")
        typed = Series("a typed character in an answer")
        backspace = Series("Backspace in an answer")
        for i in range(PRESSES):
            session.measure(typed, b"5", i)
            session.measure(backspace, b"\x7f", i)
        answer_cpu = session.idle_cpu(IDLE_SECONDS)

        paste = Series("a 255-character paste into an empty answer")
        pasted = lambda: session.answer_is(RPM_PROMPT, "1" * 255)  # noqa: E731
        for i in range(PASTES):
            session.measure(paste, b"1" * 255, i, pasted)
            session.press(b"\x15", lambda: session.answer_is(RPM_PROMPT, ""))  # Ctrl+U: erased
        for key in b"12000\r":
            session.press(bytes([key]))
        assert session.shows("PEAK ENGINE RPM = 12000 rpm"), session.terminal.dump()

        menu_cpu = session.idle_cpu(IDLE_SECONDS)
        session.press(b"h")
        page_cpu = session.idle_cpu(IDLE_SECONDS)
        session.press(b"x")
        peak_kib = session.process.peak_rss_kib()
        os.write(session.terminal.master, b"\x1b")
        status = session.terminal.wait_exit()
        assert status == 0, status
    finally:
        session.stop()

    stream_wall, stream_cpu, stream_rss = stream_run(program)
    report(locals())


def report(f):
    series = [f["menu_key"], f["typed"], f["speed_table"], f["table_to_menu"], f["backspace"],
              f["value_entry"]]
    start_ms = statistics.median(f["starts"]) * 1000
    paste = f["paste"]
    paste_frames = max(paste.frames)
    idle = {"the menu": f["menu_cpu"], "an answer": f["answer_cpu"], "the help page": f["page_cpu"]}
    full = f["full_screen_bytes"]
    entry_bytes = f["value_entry"].typical_bytes()

    print(f"Terminal: TERM={TERM}, 80 x 25 pseudo-terminal; {PRESSES} presses a key.\n")
    print(f"- Start to the first complete frame (the unit question): median {start_ms:.2f} ms, "
          f"slowest {max(f['starts']) * 1000:.2f} ms over {len(f['starts'])} starts.")
    print(f"- The full main screen drawn from nothing (after a resize): {full} bytes.\n")
    print("| key press | presses | median | p99 | bytes a press | frames a press | cells changed "
          "| bytes a changed cell |")
    print("|---|---|---|---|---|---|---|---|")
    for s in series:
        cells = "" if s.cells is None else str(s.cells)
        per_cell = f"{s.typical_bytes() / s.cells:.1f}" if s.cells else ""
        print(f"| {s.name} | {len(s.seconds)} | {s.median_ms():.3f} ms | {s.p99_ms():.3f} ms | "
              f"{s.typical_bytes()} | {int(statistics.median(s.frames))} | {cells} | {per_cell} |")
    print()
    print(f"- A 255-character paste into an empty answer, in one write to the pty, {PASTES} times: "
          f"at most {paste_frames} frame(s), {paste.typical_bytes()} bytes, {paste.cells} cells "
          f"changed, {paste.median_ms():.2f} ms median ({max(paste.seconds) * 1000:.2f} ms at "
          "most) until the program waits again.")
    for where, (ms, on_cpu_ms) in idle.items():
        print(f"- CPU time while waiting {IDLE_SECONDS} s at {where}: {ms:.0f} ms "
              f"(utime + stime), {on_cpu_ms:.3f} ms on the CPU (schedstat).")
    print(f"- Peak resident memory of the terminal session (VmHWM, after every test above): "
          f"{f['peak_kib'] / 1024:.2f} MiB.")
    print(f"- Stream mode, the worked example with both tables through a pipe, as a whole "
          f"process: {f['stream_wall'] * 1000:.2f} ms wall, {f['stream_cpu'] * 1000:.2f} ms CPU, "
          f"peak {f['stream_rss'] / 1024:.2f} MiB (times: median of 20 runs).\n")

    worst_idle = max(ms for ms, _ in idle.values()) / IDLE_SECONDS
    goals = [
        ("idle CPU under 1 ms a second", worst_idle < 1, f"{worst_idle:.2f} ms/s at worst"),
        ("key to frame under 1 ms median",
         all(s.median_ms() < 1 for s in (f["menu_key"], f["typed"], f["speed_table"])),
         f"{max(s.median_ms() for s in (f['menu_key'], f['typed'], f['speed_table'])):.3f} ms "
         "at worst"),
        ("an unchanged redraw under 32 bytes", f["menu_key"].typical_bytes() < 32,
         f"{f['menu_key'].typical_bytes()} bytes"),
        ("the frame after a value entry under 15% of the full main screen",
         entry_bytes < 0.15 * full,
         f"{entry_bytes} of {full} bytes, {100 * entry_bytes / full:.1f}%"),
        ("a paste in at most 16 frames", 1 <= paste_frames <= 16, f"{paste_frames} frame(s)"),
        ("peak memory under 8 MiB", max(f["peak_kib"], f["stream_rss"]) < 8 * 1024,
         f"{max(f['peak_kib'], f['stream_rss']) / 1024:.2f} MiB"),
        ("start to first frame under 20 ms", start_ms < 20, f"{start_ms:.2f} ms median"),
    ]
    print("| goal | measured | met |")
    print("|---|---|---|")
    for goal, met, measured in goals:
        print(f"| {goal} | {measured} | {'yes' if met else 'NO'} |")
    if not all(met for _, met, _ in goals):
        sys.exit(1)


if __name__ == "__main__":
    main()
