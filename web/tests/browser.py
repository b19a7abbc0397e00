"""Headless Chromium driven over the DevTools protocol on a pipe (no WebSocket, no npm), and a
static server for the site on 127.0.0.1, for the page's tests and benchmarks."""
import base64
import contextlib
import fcntl
import functools
import http.server
import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")


class StaticServer:
    """The site over plain http from a folder, with no special headers; stop() takes it away."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=str(folder))
        self.httpd = _Server(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that navigates away drops its downloads: not the site's fault.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class ProtocolError(Exception):
    pass


class Browser:
    """One Chromium and one page target; call() sends a command to the page and waits for its
    answer, events are collected for the caller."""

    def __init__(self, width=1280, height=800):
        self.profile = tempfile.mkdtemp(prefix="sprocket-chromium-")
        # The browser reads commands on fd 3 and writes answers on fd 4.
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # Chromium's sandbox cannot run as root; as any other user it stays on.
        sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
        args = [CHROMIUM, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-default-apps", "--mute-audio", "--remote-debugging-pipe",
                f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
                *sandbox, "about:blank"]
        # Moved above 4 first, so that placing them on 3 and 4 cannot overwrite one another.
        read_end = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
        write_end = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
        for fd in (to_browser_r, from_browser_w):
            os.close(fd)

        def place_pipes():
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self.process = subprocess.Popen(
            args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(3, 4, read_end, write_end), preexec_fn=place_pipes)
        os.close(read_end)
        os.close(write_end)
        self._next_id = 0
        self._answers = {}
        self._answered = threading.Condition()
        self.events = queue.Queue()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=None)
        self.target_id = target["targetId"]
        attached = self.call("Target.attachToTarget",
                             {"targetId": self.target_id, "flatten": True}, session=None)
        self.session = attached["sessionId"]
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.call(f"{domain}.enable")

    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self._answered:
                    self._answers[None] = "closed"
                    self._answered.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                data = json.loads(message)
                if "id" in data:
                    with self._answered:
                        self._answers[data["id"]] = data
                        self._answered.notify_all()
                else:
                    self.events.put(data)

    def call(self, method, params=None, session="page", timeout=30):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session == "page":
            message["sessionId"] = self.session
        elif session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._answered:
            while self._next_id not in self._answers:
                left = deadline - time.monotonic()
                if left <= 0 or None in self._answers:
                    raise ProtocolError(f"no answer to {method}")
                self._answered.wait(left)
            answer = self._answers.pop(self._next_id)
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error']}")
        return answer.get("result", {})

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise})
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=20, what=None):
        """Until the expression (or the promise it gives) is true."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(expression, await_promise=True):
                return
            time.sleep(0.02)
        raise AssertionError(f"timed out waiting for {what or expression}")

    def drain_events(self):
        events = []
        while True:
            try:
                events.append(self.events.get_nowait())
            except queue.Empty:
                return events

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        with contextlib.suppress(Exception):
            self.call("Browser.close", session=None, timeout=5)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            with contextlib.suppress(OSError):
                os.close(fd)
        shutil.rmtree(self.profile, ignore_errors=True)


# Keys as the tests write them: a character, or a name in braces ("{Enter}", "{Ctrl+C}").
# Each has its bytes in stream mode and its keyboard event in the browser.
NAMED_KEYS = {
    # name: (stream bytes, DOM key, DOM code, Windows key code, CDP modifiers)
    "Enter": (b"\r", "Enter", "Enter", 13, 0),
    "Esc": (b"\x1b", "Escape", "Escape", 27, 0),
    "Backspace": (b"\x7f", "Backspace", "Backspace", 8, 0),
    "Tab": (b"\t", "Tab", "Tab", 9, 0),
    "Left": (b"\x1b[D", "ArrowLeft", "ArrowLeft", 37, 0),
    "Right": (b"\x1b[C", "ArrowRight", "ArrowRight", 39, 0),
    "Up": (b"\x1b[A", "ArrowUp", "ArrowUp", 38, 0),
    "Home": (b"\x1b[H", "Home", "Home", 36, 0),
    "End": (b"\x1b[F", "End", "End", 35, 0),
    "Ins": (b"\x1b[2~", "Insert", "Insert", 45, 0),
    "Del": (b"\x1b[3~", "Delete", "Delete", 46, 0),
    "F1": (b"\x1bOP", "F1", "F1", 112, 0),
    "Ctrl+Left": (b"\x1b[1;5D", "ArrowLeft", "ArrowLeft", 37, 2),
    "Ctrl+End": (b"\x1b[1;5F", "End", "End", 35, 2),
    "Ctrl+C": (b"\x03", "c", "KeyC", 67, 2),
    "Ctrl+T": (b"\x14", "t", "KeyT", 84, 2),
    "Alt+X": (b"\x1bx", "x", "KeyX", 88, 1),
}


def parse_keys(script):
    """The keys of a script: characters and {Name}s."""
    keys = []
    i = 0
    while i < len(script):
        if script[i] == "{":
            end = script.index("}", i)
            keys.append(script[i + 1:end])
            i = end + 1
        else:
            keys.append(script[i])
            i += 1
    return keys


def stream_bytes(script):
    out = b""
    for key in parse_keys(script):
        out += NAMED_KEYS[key][0] if len(key) > 1 else key.encode()
    return out


def type_keys(browser, script):
    """Presses the keys of a script on the page, as a keyboard would, and waits until the program
    waits for the next."""
    for key in parse_keys(script):
        if len(key) > 1:
            _, dom_key, code, vk, modifiers = NAMED_KEYS[key]
            text = "\r" if dom_key == "Enter" else None
        else:
            dom_key, modifiers, vk = key, 0, ord(key.upper()) if key.isascii() else 0
            code = f"Key{key.upper()}" if key.isascii() and key.isalpha() else ""
            text = key
        down = {"type": "keyDown" if text else "rawKeyDown", "key": dom_key, "code": code,
                "windowsVirtualKeyCode": vk, "modifiers": modifiers}
        if text:
            down["text"] = text
        browser.call("Input.dispatchKeyEvent", down)
        browser.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": dom_key, "code": code,
                                                "windowsVirtualKeyCode": vk,
                                                "modifiers": modifiers})
    wait_until_idle(browser)


def native_final_screen(program, script):
    """The final screen that stream mode prints for the same keys, one string per row."""
    run = subprocess.run([program], input=stream_bytes(script), capture_output=True, timeout=30,
                         check=True)
    lines = run.stdout.decode("utf-8").split("\n")
    return lines[:25]


PAGE_ROWS = "[...document.querySelectorAll('#screen .row')].map(r => r.textContent)"


def page_rows(browser):
    """The 25 rows of the page, with trailing blanks removed as stream mode removes them."""
    return [row.rstrip(" ") for row in browser.evaluate(PAGE_ROWS)]


def wait_until_idle(browser, timeout=20):
    browser.wait_for("typeof SprocketPage !== 'undefined' && SprocketPage.idle()", timeout,
                     "the program to wait for a key")


def load(browser, url):
    """Opens the page and waits until the program waits for its first key."""
    browser.call("Page.navigate", {"url": url})
    wait_until_idle(browser)


def wait_for_worker(browser):
    """Until the service worker controls the page."""
    browser.wait_for("navigator.serviceWorker.controller !== null", what="the service worker")
