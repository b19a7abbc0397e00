"""What the page tests beyond test_page.py share: a registry of checks and their runner, one page
fixture (a server for the site, a browser, the console's errors), and the few steps those checks
take besides loading and typing: reloading, opening another address, pasting, a scripted keyboard
event. The checks use the driver's small interface (evaluate, wait_for, typing keys, screenshots);
only Chromium's own checks call its protocol (call)."""
import argparse
import json
import sys
import time
import traceback
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import (Browser, ProtocolError, StaticServer, load,  # noqa: E402,F401
                     native_final_screen, page_rows, type_keys, wait_until_idle)

IDLE = "typeof SprocketPage !== 'undefined' && SprocketPage.idle()"


class Checks:
    """The checks of one file, run in order on one page fixture."""

    def __init__(self):
        self.functions = []

    def __call__(self, function):
        self.functions.append(function)
        return function

    def main(self, argv=None):
        parser = argparse.ArgumentParser()
        parser.add_argument("--site", type=Path, required=True)
        parser.add_argument("--program", type=Path, required=True)
        parser.add_argument("--screenshots", type=Path, required=True)
        args = parser.parse_args(argv)
        if not (args.site / "index.html").exists():
            print(f"no site in {args.site}: build it with `make web`")
            return 1
        args.screenshots.mkdir(parents=True, exist_ok=True)
        page = Page(args.site, args.program, args.screenshots)
        passed = failed = 0
        try:
            for function in self.functions:
                started = time.monotonic()
                page.errors.clear()
                page.expected_errors = False
                try:
                    function(page)
                    page.collect_errors()
                    if page.errors and not page.expected_errors:
                        raise AssertionError("errors in the console: " + "; ".join(page.errors))
                    passed += 1
                    print(f"PASS {function.__name__} ({time.monotonic() - started:.1f} s)")
                except Exception:  # noqa: BLE001 - every failure is reported, the others run
                    failed += 1
                    print(f"FAIL {function.__name__}")
                    traceback.print_exc(file=sys.stdout)
        finally:
            page.close()
        print(f"{passed} passed, {failed} failed")
        return 1 if failed else 0


class Page:
    """One browser on one server for the checks of a file."""

    def __init__(self, site, program, screenshots):
        self.site, self.program, self.screenshots = site, program, screenshots
        self.server = StaticServer(site)
        self.browser = Browser()
        self.errors = []
        self.expected_errors = False  # a check of failures sets it: their errors are the point

    @property
    def url(self):
        return self.server.url

    def load(self, url=None):
        load(self.browser, url or self.server.url)

    def type(self, script):
        type_keys(self.browser, script)

    def rows(self):
        return page_rows(self.browser)

    def evaluate(self, expression):
        return self.browser.evaluate(expression)

    def collect_errors(self):
        drain = getattr(self.browser, "drain_events", None)
        if drain is None:
            return  # a driver without a console log: nothing to collect
        for event in drain():
            method, params = event.get("method"), event.get("params", {})
            if method == "Runtime.exceptionThrown":
                self.errors.append(str(params["exceptionDetails"].get("exception", params)))
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                self.errors.append(" ".join(str(a.get("value")) for a in params.get("args", [])))
            elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
                self.errors.append(params["entry"].get("text", ""))

    def close(self):
        self.browser.close()
        self.server.stop()


def settle(browser, expression, timeout=20, what=None):
    """Until the expression is true in the page, across a navigation (the page's context may be
    gone between two evaluations)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            if browser.evaluate(expression):
                return
        except ProtocolError:
            pass
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what or expression}")


def navigate(browser, url):
    """Opens the address without waiting for the program (it may fail to start)."""
    opener = getattr(browser, "navigate", None)
    if opener is not None:
        opener(url)
    else:
        browser.call("Page.navigate", {"url": url})


def reload(browser):
    """Reloads the page, as the racer's browser does, and waits for the program's first wait."""
    browser.evaluate("window.beforeTheReload = true")
    browser.evaluate("setTimeout(() => location.reload(), 0)")
    settle(browser, f"typeof window.beforeTheReload === 'undefined' && {IDLE}",
           what="the reloaded page")


def paste(browser, text):
    """Pastes the text on the page, as the browser's Paste does, and waits for the program."""
    browser.evaluate(f"""(() => {{
        const data = new DataTransfer();
        data.setData('text/plain', {json.dumps(text)});
        window.dispatchEvent(new ClipboardEvent('paste',
            {{clipboardData: data, bubbles: true, cancelable: true}}));
    }})()""")
    wait_until_idle(browser)


def key_event(browser, init):
    """Dispatches a scripted keydown (init: KeyboardEvent fields) and waits for the program."""
    browser.evaluate(f"""window.dispatchEvent(new KeyboardEvent('keydown',
        Object.assign({{bubbles: true, cancelable: true}}, {json.dumps(init)})))""")
    wait_until_idle(browser)


def expect_stream_rows(page, script, what):
    """The page's 25 rows are the final screen stream mode prints for the same keys."""
    expected = native_final_screen(page.program, script)
    shown = page.rows()
    if shown != expected:
        lines = [f"{what}: the page differs from stream mode"]
        for number, (a, b) in enumerate(zip(shown, expected), 1):
            if a != b:
                lines.append(f"  row {number:2}: page   {a!r}\n          stream {b!r}")
        raise AssertionError("\n".join(lines))
