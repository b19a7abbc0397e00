"""Runs the page's tests in one engine: one browser on one server, shared by the tests; after each
test, nothing may have gone to the console as an error. A test runs in every engine unless it
says which engines it needs (and why)."""
import argparse
import sys
import time
import traceback
from pathlib import Path

from browser import StaticServer, load, native_final_screen, open_browser, page_rows, type_keys
from drivers import ENGINES

TESTS = []

# The fragment that opens the page at the unit question, whatever the site keeps.
AFRESH = "#afresh"

# The worked example's keys, which several tests type: its five values, then 6 at the menu.
WORKED_EXAMPLE = "i{Enter}410{Enter}580{Enter}333.5{Enter}212000{Enter}6"


def test(function=None, *, engines=ENGINES, why=None):
    """Registers a page test; `engines` limits it to those, for the reason `why`."""
    def register(function):
        function.engines, function.why = engines, why
        TESTS.append(function)
        return function
    return register(function) if function else register


class Page:
    """The browser and the site's server the tests share, and where screenshots go."""

    def __init__(self, engine, site, program, rules, screenshots):
        self.engine, self.site, self.program, self.rules = engine, site, program, rules
        self.screenshots = screenshots
        self.browser = open_browser(engine)
        self.server = self.serve(site)

    def serve(self, folder, pages=None):
        """A server for a site folder (and the tests' own `pages`), which the engine's driver can
        listen to."""
        return StaticServer(folder, hook=self.browser.page_hook, pages=pages)

    def load(self):
        """Opens the page at the unit question, whatever the site keeps (as "Start afresh"
        does); a test of what a visit opens on navigates itself."""
        self.browser.navigate("about:blank")  # a fragment alone would not load the page again
        load(self.browser, self.server.url + AFRESH)

    def type(self, script):
        type_keys(self.browser, script)

    def rows(self):
        return page_rows(self.browser)

    def screenshot(self, name):
        self.browser.screenshot(self.screenshots / f"{name}.png")

    def close(self):
        self.browser.close()
        self.server.stop()


def expect_rows(page, script, what):
    expected = native_final_screen(page.program, script)
    shown = page.rows()
    if shown != expected:
        lines = [f"{what}: the page differs from stream mode in {page.engine}"]
        for number, (a, b) in enumerate(zip(shown, expected), 1):
            if a != b:
                lines.append(f"  row {number:2}: page   {a!r}\n          stream {b!r}")
        raise AssertionError("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description="The page's tests in one browser engine.")
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--program", type=Path, required=True)
    parser.add_argument("--rules", type=Path, required=True,
                        help="the native build of web/site_build/page_rules.cpp")
    parser.add_argument("--screenshots", type=Path, required=True)
    parser.add_argument("tests", nargs="*", help="only these tests (by name)")
    args = parser.parse_args()
    if not (args.site / "index.html").exists():
        print(f"no site in {args.site}: build it with `make web`")
        return 1
    screenshots = args.screenshots / args.engine
    screenshots.mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    page = Page(args.engine, args.site, args.program, args.rules, screenshots)
    print(f"{args.engine}: browser started in {time.monotonic() - started:.1f} s")
    passed = failed = 0
    try:
        for function in TESTS:
            name = function.__name__
            if args.tests and name not in args.tests:
                continue
            if args.engine not in function.engines:
                print(f"SKIP {name}: {function.why}")
                continue
            started = time.monotonic()
            try:
                function(page)
                errors = page.browser.console_errors()
                if errors:
                    raise AssertionError("errors in the console: " + "; ".join(errors))
                passed += 1
                print(f"PASS {name} ({time.monotonic() - started:.1f} s)")
            except Exception:  # noqa: BLE001 - every failure is reported, the others still run
                failed += 1
                print(f"FAIL {name}")
                traceback.print_exc(file=sys.stdout)
                page.browser.console_errors()
            sys.stdout.flush()
    finally:
        page.close()
    print(f"{args.engine}: {passed} passed, {failed} failed")
    return 1 if failed else 0
