"""Steps of the page tests beyond loading and typing, in any engine: a reload as the racer's
browser does it, a new visit, "Start afresh", a paste, a scripted keyboard event, the site served
with a script before the page's, a copy of the site that a test may change, and a new version of
it put up."""
import contextlib
import json
import shutil
import tempfile
import time
from pathlib import Path

from browser import load, wait_until_idle


def reload(browser):
    """Reloads the page and waits until the program waits for a key."""
    browser.reload()
    wait_until_idle(browser)


def visit(page):
    """Opens the page again as a new visit (an address typed, the home-screen icon)."""
    page.browser.navigate("about:blank")
    load(page.browser, page.server.url)


def start_afresh(page):
    """Presses "Start afresh" and waits for the page it loads to wait for a key."""
    page.browser.evaluate("document.getElementById('afresh').click()")
    wait_for_the_new_page(page.browser, "the page started afresh")


def wait_for_the_new_page(browser, what, timeout=30):
    """Until the page that a fragment in the address loads (it removes the fragment) waits for a
    key: the old page's script is gone by then."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            if browser.evaluate("location.hash === '' && typeof SprocketPage !== 'undefined' && "
                                "SprocketPage.idle()"):
                return
        except Exception:  # noqa: BLE001 - asked while the page was being replaced
            pass
        assert time.monotonic() < deadline, f"{what} did not come"
        time.sleep(0.05)


def paste(browser, text):
    """Pastes the text on the page, as the browser's Paste does, and waits for the program."""
    browser.evaluate(f"""(() => {{
        const data = new DataTransfer();
        data.setData('text/plain', {json.dumps(text)});
        // Not every engine takes the data from the event's init: it is the event's own.
        const event = new ClipboardEvent('paste', {{bubbles: true, cancelable: true}});
        Object.defineProperty(event, 'clipboardData', {{value: data}});
        window.dispatchEvent(event);
        return true;
    }})()""")
    wait_until_idle(browser)


def key_event(browser, init):
    """Dispatches a scripted keydown (init: the KeyboardEvent's fields); gives whether the page
    took it (prevented the browser's action), once the program waits again."""
    taken = browser.evaluate(f"""!window.dispatchEvent(new KeyboardEvent('keydown',
        Object.assign({{bubbles: true, cancelable: true}}, {json.dumps(init)})))""")
    wait_until_idle(browser)
    return taken


def serve_with_a_script_first(page, script):
    """Serves the site with a script in its page's head that runs before anything of the page's
    (storage made unusable, say); gives the server, which the caller stops."""
    index = (page.site / "index.html").read_text()
    pages = {"/index.html": index.replace("<head>", f"<head><script>{script}</script>", 1)}
    return page.serve(page.site, pages=pages)


@contextlib.contextmanager
def site_copy(page, prefix="sprocket-site-"):
    """A copy of the site in a folder of its own, removed afterwards: served, opened as a file or
    changed as a new release would change it."""
    with tempfile.TemporaryDirectory(prefix=prefix) as folder:
        site = Path(folder) / "web"
        shutil.copytree(page.site, site)
        yield site


# True once the browser keeps the new version's cache alone.
NEW_VERSION_CACHED = "caches.keys().then(k => k.length === 1 && k[0].includes('-new'))"


def put_up_new_version(site):
    """Gives the site's service worker another version, as a new release does."""
    worker = site / "sw.js"
    worker.write_text(worker.read_text().replace("const VERSION = '", "const VERSION = 'new"))
