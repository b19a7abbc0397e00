"""The page's start, in any engine: opened as a file it works (the program is inside its script),
and whatever keeps it from starting is said in the page, with what to do."""
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import load  # noqa: E402
from page_harness import WORKED_EXAMPLE, expect_rows, test  # noqa: E402

FAILURE_SHOWN = "!document.getElementById('failure').hidden"
FAILURE_TEXT = "document.getElementById('failure').textContent"


@test
def works_opened_as_a_file(page):
    with tempfile.TemporaryDirectory(prefix="sprocket-file-") as folder:
        site = Path(folder) / "web"
        shutil.copytree(page.site, site)  # as a racer's download, away from any server
        load(page.browser, (site / "index.html").as_uri())
        page.type(WORKED_EXAMPLE)
        expect_rows(page, WORKED_EXAMPLE, "opened as a file")
        assert not page.browser.evaluate(FAILURE_SHOWN), page.browser.evaluate(FAILURE_TEXT)
        page.screenshot("opened-as-a-file")


def broken_site(site, folder, change):
    """A copy of the site with one thing broken by change(copy)."""
    copy = Path(folder) / "web"
    shutil.copytree(site, copy)
    (copy / "sw.js").unlink()  # no worker: each copy is served as it is
    change(copy)
    return copy


def without_program(copy):
    (copy / "sprocketmatic.js").unlink()


def throwing_program(copy):
    (copy / "sprocketmatic.js").write_text("throw new Error('scripted failure at start');\n")


def before_the_page(script):
    def change(copy):
        index = copy / "index.html"
        index.write_text(index.read_text().replace(
            '<script src="page.js">', f'<script>{script}</script>\n<script src="page.js">'))
    return change


# What breaks, and words the racer must read.
FAILURES = {
    "a refused load": (without_program, ["could not be loaded", "reload"]),
    "an exception at start": (throwing_program, ["scripted failure at start", "Reload"]),
    "no WebAssembly": (before_the_page("delete window.WebAssembly;"),
                       ["no WebAssembly", "current browser"]),
    "a missing feature": (before_the_page("delete Element.prototype.replaceChildren;"),
                          ["replaceChildren", "current browser"]),
}


@test
def every_failure_to_start_is_said(page):
    for what, (change, words) in FAILURES.items():
        with tempfile.TemporaryDirectory(prefix="sprocket-broken-") as folder:
            server = page.serve(broken_site(page.site, folder, change))
            try:
                page.browser.navigate(server.url)
                page.browser.wait_for(FAILURE_SHOWN, what=f"the message for {what}")
                text = page.browser.evaluate(FAILURE_TEXT)
                for word in words:
                    assert word in text, f"{what}: {text!r} lacks {word!r}"
                page.screenshot("failure-" + what.replace(" ", "-"))
            finally:
                server.stop()
                page.browser.console_errors()  # the scripted failures throw, on purpose

