"""Browser processes for the page's tests: each in a process group of its own, so that everything
it starts (content processes, a virtual X server) goes when it is stopped; free ports and fresh
profiles chosen at run time, since several test runs share the machine."""
import contextlib
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time


def free_port():
    """A TCP port on 127.0.0.1 that nothing listens on now."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class BrowserProcess:
    """A browser (or its driver) started in a new process group, with a fresh folder for its
    profile and its log; stop() ends the whole group and removes the folder. `args` gives the
    command line for the profile folder, `env` (if given) the environment."""

    def __init__(self, args, name, env=None, **popen):
        self.folder = tempfile.mkdtemp(prefix=f"sprocket-{name}-")
        self.profile = os.path.join(self.folder, "profile")
        os.mkdir(self.profile)
        self.log_path = os.path.join(self.folder, "browser.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                args(self.profile), stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT, start_new_session=True,
                env=env and env(self.profile), **popen)
        # Should the tests be killed (a CTest timeout), the guard ends the browser's group: it
        # waits for its standard input to close, which happens when the tests' process goes.
        self._guard = subprocess.Popen(
            [sys.executable, "-c", _GUARD, str(self.process.pid)], stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)

    def log(self):
        """The last lines the browser printed, for a failure's message."""
        with contextlib.suppress(OSError), open(self.log_path, "rb") as log:
            return log.read()[-4000:].decode("utf-8", "replace")
        return ""

    def alive(self):
        return self.process.poll() is None

    def stop(self, grace=10):
        """Waits up to `grace` seconds for the browser to leave (after a close command), then ends
        its process group."""
        try:
            self.process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            pass
        for sig in (signal.SIGTERM, signal.SIGKILL):
            with contextlib.suppress(ProcessLookupError, PermissionError):
                os.killpg(self.process.pid, sig)
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                self.process.poll()  # a leader that has left is reaped, not counted
                if not _group_alive(self.process.pid):
                    break
                time.sleep(0.05)
            if not _group_alive(self.process.pid):
                break
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.wait(timeout=5)
        # The group is gone: the guard leaves without a signal.
        self._guard.stdin.write(b"gone")
        self._guard.stdin.close()
        with contextlib.suppress(subprocess.TimeoutExpired):
            self._guard.wait(timeout=5)
        shutil.rmtree(self.folder, ignore_errors=True)


_GUARD = """
import os, signal, sys, time
group = int(sys.argv[1])
if sys.stdin.buffer.read() != b"gone":
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(group, sig)
        except OSError:
            break
        time.sleep(3)
"""


def _group_alive(group):
    try:
        os.killpg(group, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    return True
