"""Headless Chromium over the DevTools protocol on a pipe (no WebSocket, no npm). call() reaches
the whole protocol, for the tests of what only Chromium has (phone emulation, the accessibility
tree, the app manifest)."""
import base64
import contextlib
import fcntl
import json
import os
import threading

from .answers import Answers, ProtocolError
from .driver import Driver
from .processes import BrowserProcess

CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
MODIFIER_BITS = {"alt": 1, "ctrl": 2}


class ChromiumDriver(Driver):
    engine = "chromium"

    def __init__(self, width=1280, height=800):
        # The browser reads commands on fd 3 and writes answers on fd 4.
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # Moved above 4 first, so that placing them on 3 and 4 cannot overwrite one another.
        read_end = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
        write_end = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
        for fd in (to_browser_r, from_browser_w):
            os.close(fd)

        def place_pipes():
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        # Chromium's sandbox cannot run as root; as any other user it stays on.
        sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
        self.browser = BrowserProcess(
            lambda profile: [
                CHROMIUM, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-default-apps", "--mute-audio",
                "--remote-debugging-pipe", f"--user-data-dir={profile}",
                f"--window-size={width},{height}", *sandbox, "about:blank"],
            "chromium", pass_fds=(3, 4, read_end, write_end), preexec_fn=place_pipes)
        os.close(read_end)
        os.close(write_end)
        self._answers = Answers()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=None)
        self.target_id = target["targetId"]
        attached = self.call("Target.attachToTarget",
                             {"targetId": self.target_id, "flatten": True}, session=None)
        self.session = attached["sessionId"]
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.call(f"{domain}.enable")
        self._errors = []

    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                self._answers.close()
                return
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                data = json.loads(message)
                if "id" in data:
                    self._answers.file(data["id"], data)
                else:
                    self._answers.events.put(data)

    def call(self, method, params=None, session="page", timeout=60):
        """A DevTools protocol command to the page (or to `session`, or to the browser for
        None); its result."""
        message_id = self._answers.next_id()
        message = {"id": message_id, "method": method, "params": params or {}}
        if session == "page":
            message["sessionId"] = self.session
        elif session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        answer = self._answers.wait(message_id, method, timeout)
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error']}")
        return answer.get("result", {})

    def drain_events(self):
        """The DevTools events since the last call (console errors are kept aside first)."""
        events = self._answers.drain_events()
        self._errors.extend(filter(None, map(_error_of, events)))
        return events

    def navigate(self, url):
        # Without a loader the navigation stayed in the document (only the fragment changed).
        self._wait_for_load(lambda: "loaderId" in self.call("Page.navigate", {"url": url}))

    def reload(self):
        self._wait_for_load(lambda: self.call("Page.reload") is not None)

    def _wait_for_load(self, start):
        """Runs start(), which says whether a new document comes, and waits for it to load. The
        page that is left is marked, so that its own complete state is not taken for the new
        page's."""
        self.drain_events()
        with contextlib.suppress(ProtocolError):
            self.evaluate("window.sprocketLeftPage = true")
        if start():
            self.wait_for("window.sprocketLeftPage === undefined && "
                          "document.readyState === 'complete'", what="the page to load")
        else:
            self.evaluate("delete window.sprocketLeftPage")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def press(self, keys):
        for press in keys:
            modifiers = sum(bit for name, bit in MODIFIER_BITS.items() if getattr(press, name))
            text = "\r" if press.key == "Enter" else press.key if len(press.key) == 1 else None
            event = {"key": press.key, "code": press.code,
                     "windowsVirtualKeyCode": press.key_code, "modifiers": modifiers}
            down = dict(event, type="keyDown" if text else "rawKeyDown")
            if text:
                down["text"] = text
            self.call("Input.dispatchKeyEvent", down)
            self.call("Input.dispatchKeyEvent", dict(event, type="keyUp"))

    def window_size(self, width, height):
        window = self.call("Browser.getWindowForTarget", {"targetId": self.target_id},
                           session=None)["windowId"]

        def set_window(w, h):
            self.call("Browser.setWindowBounds",
                      {"windowId": window, "bounds": {"width": w, "height": h}}, session=None)

        return self._resize_by_window(width, height, set_window)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def console_errors(self):
        self.drain_events()
        errors, self._errors = self._errors, []
        return errors

    def close(self):
        with contextlib.suppress(Exception):
            self.call("Browser.close", session=None, timeout=5)
        self.browser.stop()
        for fd in (self._to_browser, self._from_browser):
            with contextlib.suppress(OSError):
                os.close(fd)


def _error_of(event):
    """The text of a console error in a DevTools event, or None."""
    method, params = event["method"], event.get("params", {})
    if method == "Runtime.exceptionThrown":
        return str(params["exceptionDetails"].get("exception", params))
    if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
        return " ".join(str(a.get("value")) for a in params.get("args", []))
    if method == "Log.entryAdded" and params["entry"].get("level") == "error":
        return params["entry"].get("text", "")
    return None
