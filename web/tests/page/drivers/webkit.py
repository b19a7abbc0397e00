"""WebKit (WebKitGTK's MiniBrowser) through WebKitWebDriver: plain W3C WebDriver over HTTP, under
a virtual X server of its own (xvfb-run). Classic WebDriver does not pass on the console, so the
page's errors are collected in the page by console_hook.js, which the site's server puts into
every HTML page it serves."""
import base64
import contextlib
import json
import os
import time
import urllib.error
import urllib.request
from pathlib import Path

from .answers import ProtocolError
from .driver import Driver
from .processes import BrowserProcess, free_port
from .webdriver_keys import key_actions

DRIVER = os.environ.get("WEBKIT_WEBDRIVER", "/usr/bin/WebKitWebDriver")
# Big enough for the largest window the tests ask for, with the browser's toolbar above it.
SCREEN = "3000x2000x24"
HOOK = (Path(__file__).parent / "console_hook.js").read_text(encoding="utf-8")
# The page's errors, and those of its frames (the fit test's narrow windows are frames).
READ_ERRORS = """[window, ...Array.from({length: frames.length}, (_, i) => frames[i])].flatMap((w) => {
    try {
        return w.sprocketConsoleErrors ? w.sprocketConsoleErrors.splice(0) : [];
    } catch (error) {
        return [];  // a frame of another origin
    }
})"""


class WebKitDriver(Driver):
    engine = "webkit"
    page_hook = HOOK

    def __init__(self, width=1280, height=800, attempts=3):
        self._errors = []
        # Two runs that start at once can pick the same free X display (xvfb-run -a) or port:
        # the one that loses starts again.
        for attempt in range(attempts):
            try:
                self._start(width, height)
                return
            except ProtocolError:
                if attempt == attempts - 1:
                    raise

    def _start(self, width, height):
        port = free_port()
        self.base = f"http://127.0.0.1:{port}"

        def environment(profile):
            # The browser's data, caches and settings go into the fresh profile folder.
            folders = {name: os.path.join(profile, name) for name in ("data", "cache", "config")}
            for folder in folders.values():
                os.mkdir(folder)
            return dict(os.environ, XDG_DATA_HOME=folders["data"],
                        XDG_CACHE_HOME=folders["cache"], XDG_CONFIG_HOME=folders["config"])

        self.browser = BrowserProcess(
            lambda profile: ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN}", DRIVER,
                             f"--port={port}"],
            "webkit", env=environment)
        self.session = None
        try:
            self._wait_for_driver()
            answer = self._request("POST", "/session", {"capabilities": {"alwaysMatch": {
                "webkitgtk:browserOptions": {"args": ["--automation"]}}}})
            self.session = f"/session/{answer['sessionId']}"
            self.window_size(width, height)
        except Exception:
            self.close()
            raise

    def _wait_for_driver(self, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with contextlib.suppress(OSError, ProtocolError):
                if self._request("GET", "/status", timeout=5).get("ready"):
                    return
            if not self.browser.alive():
                break
            time.sleep(0.1)
        raise ProtocolError("WebKitWebDriver did not start:\n" + self.browser.log())

    def _request(self, method, path, body=None, timeout=120):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as answer:
                return json.loads(answer.read())["value"]
        except urllib.error.HTTPError as failure:
            value = json.loads(failure.read() or b"{}").get("value", {})
            raise ProtocolError(f"{method} {path}: {value.get('error')}: "
                                f"{value.get('message')}") from None

    def call(self, method, path, body=None):
        """A WebDriver command on the session: its value."""
        return self._request(method, self.session + path, body)

    def navigate(self, url):
        self._keep_errors()
        self.call("POST", "/url", {"url": url})

    def reload(self):
        self._keep_errors()
        self.call("POST", "/refresh", {})

    def evaluate(self, expression):
        return self.call("POST", "/execute/sync",
                         {"script": f"return (\n{expression}\n);", "args": []})

    def press(self, keys):
        self.call("POST", "/actions", {"actions": key_actions(keys)})
        self.call("DELETE", "/actions")

    def window_size(self, width, height):
        return self._resize_by_window(width, height, lambda w, h: self.call(
            "POST", "/window/rect", {"width": w, "height": h}))

    def screenshot(self, path):
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.call("GET", "/screenshot")))

    def _keep_errors(self):
        """The errors of the page that is about to be left."""
        with contextlib.suppress(ProtocolError):
            self._errors.extend(self.evaluate(READ_ERRORS) or [])

    def console_errors(self):
        self._keep_errors()
        errors, self._errors = self._errors, []
        return errors

    def close(self):
        if self.session:
            with contextlib.suppress(Exception):
                self._request("DELETE", self.session, timeout=10)
        self.browser.stop(grace=0)
