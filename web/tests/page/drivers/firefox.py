"""Headless Firefox over WebDriver BiDi, which Firefox speaks itself: a WebSocket on a port it
picks (written into the profile), driven from Python with the websockets package."""
import asyncio
import base64
import contextlib
import json
import math
import os
import threading
import time

import websockets

from .answers import Answers, ProtocolError
from .driver import Driver
from .processes import BrowserProcess
from .webdriver_keys import key_actions

FIREFOX = os.environ.get("FIREFOX", "/usr/bin/firefox-esr")
# Quiet and local: no first-run pages, no updates or telemetry reaching out while the tests run.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "media.autoplay.default": 0,
}


class FirefoxDriver(Driver):
    engine = "firefox"

    def __init__(self, width=1280, height=800):
        def command(profile):
            with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
                for name, value in PREFERENCES.items():
                    prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
            return [FIREFOX, "--headless", "--no-remote", "--new-instance", "--profile", profile,
                    "--remote-debugging-port", "0", f"--width={width}", f"--height={height}",
                    "about:blank"]

        self.browser = BrowserProcess(
            command, "firefox", env=lambda _: dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        try:
            self._connect(self._bidi_port())
            self.call("session.new", {"capabilities": {"alwaysMatch": {
                "acceptInsecureCerts": True, "unhandledPromptBehavior": "dismiss"}}})
            tree = self.call("browsingContext.getTree", {"maxDepth": 0})
            self.context = tree["contexts"][0]["context"]
            self.call("session.subscribe", {"events": ["log.entryAdded"]})
        except Exception:
            self.close()
            raise
        self._errors = []

    def _bidi_port(self, timeout=60):
        """The port Firefox has chosen, from the file it writes into the profile."""
        server_file = os.path.join(self.browser.profile, "WebDriverBiDiServer.json")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with contextlib.suppress(OSError, ValueError, KeyError):
                with open(server_file, encoding="utf-8") as info:
                    return json.load(info)["ws_port"]
            if not self.browser.alive():
                break
            time.sleep(0.1)
        raise ProtocolError("Firefox did not start its WebDriver BiDi server:\n" +
                            self.browser.log())

    def _connect(self, port):
        self._answers = Answers()
        self._loop = asyncio.new_event_loop()
        self._thread = threading.Thread(target=self._loop.run_forever, daemon=True)
        self._thread.start()
        self._socket = self._run(_open(f"ws://127.0.0.1:{port}/session"))
        asyncio.run_coroutine_threadsafe(self._read(), self._loop)

    def _run(self, coroutine, timeout=60):
        return asyncio.run_coroutine_threadsafe(coroutine, self._loop).result(timeout)

    async def _read(self):
        try:
            async for message in self._socket:
                data = json.loads(message)
                if data.get("type") == "event":
                    self._answers.events.put(data)
                elif "id" in data:
                    self._answers.file(data["id"], data)
        except websockets.ConnectionClosed:
            pass
        finally:
            self._answers.close()

    def call(self, method, params=None, timeout=60):
        """A BiDi command and its result."""
        message_id = self._answers.next_id()
        self._run(self._socket.send(json.dumps(
            {"id": message_id, "method": method, "params": params or {}})))
        answer = self._answers.wait(message_id, method, timeout)
        if answer.get("type") == "error":
            raise ProtocolError(f"{method}: {answer.get('error')}: {answer.get('message')}")
        return answer.get("result", {})

    def navigate(self, url):
        self.call("browsingContext.navigate",
                  {"context": self.context, "url": url, "wait": "complete"})

    def reload(self):
        self.call("browsingContext.reload", {"context": self.context, "wait": "complete"})

    def evaluate(self, expression):
        result = self.call("script.evaluate", {
            "expression": expression, "target": {"context": self.context},
            "awaitPromise": True, "resultOwnership": "none"})
        if result.get("type") == "exception":
            details = result["exceptionDetails"]
            raise ProtocolError(f"{expression}: {details.get('text')}")
        return _value(result["result"])

    def press(self, keys):
        self.call("input.performActions", {"context": self.context, "actions": key_actions(keys)})
        self.call("input.releaseActions", {"context": self.context})

    def window_size(self, width, height):
        self.call("browsingContext.setViewport",
                  {"context": self.context, "viewport": {"width": width, "height": height}})
        return self._viewport_once(width, height)

    def screenshot(self, path):
        data = self.call("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def console_errors(self):
        for event in self._answers.drain_events():
            entry = event.get("params", {})
            if event.get("method") == "log.entryAdded" and entry.get("level") == "error":
                self._errors.append(entry.get("text", ""))
        errors, self._errors = self._errors, []
        return errors

    def close(self):
        if getattr(self, "_socket", None) is not None:
            with contextlib.suppress(Exception):
                self.call("browser.close", timeout=10)
            with contextlib.suppress(Exception):
                self._run(self._socket.close(), timeout=5)
        if getattr(self, "_loop", None) is not None:
            self._loop.call_soon_threadsafe(self._loop.stop)
            self._thread.join(timeout=5)
        self.browser.stop()


async def _open(url):
    return await websockets.connect(url, max_size=None, ping_interval=None, open_timeout=60)


_NUMBERS = {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf, "-Infinity": -math.inf}


def _value(remote):
    """A BiDi remote value as the plain Python value JSON would give."""
    kind, value = remote.get("type"), remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        return _NUMBERS.get(value, value) if isinstance(value, str) else value
    if kind == "bigint":
        return int(value)
    if kind in ("array", "set"):
        return [_value(item) for item in value or []]
    if kind in ("object", "map"):
        return {key if isinstance(key, str) else _value(key): _value(item)
                for key, item in value or []}
    if kind in ("string", "boolean"):
        return value
    return remote  # a node, a function, a window: what it is, not a value
