"""How the page's tests drive the page in any engine (drivers/): the keys of a test script, in
stream mode's bytes and as key presses; the rows the page shows and the ones stream mode prints;
loading the page and waiting until the program waits for a key."""
import subprocess

from drivers import KeyPress, open_browser  # noqa: F401 - open_browser for the tests
from drivers.chromium import ChromiumDriver as Browser  # noqa: F401 - Chromium-only figures
from site_server import StaticServer  # noqa: F401 - for the tests

# Keys as the tests write them: a character, or a name in braces ("{Enter}", "{Ctrl+C}").
# Each has its bytes in stream mode and its keyboard event in the browser.
NAMED_KEYS = {
    # name: (stream bytes, key press)
    "Enter": (b"\r", KeyPress("Enter", "Enter", 13, False, False)),
    "Esc": (b"\x1b", KeyPress("Escape", "Escape", 27, False, False)),
    "Backspace": (b"\x7f", KeyPress("Backspace", "Backspace", 8, False, False)),
    "Tab": (b"\t", KeyPress("Tab", "Tab", 9, False, False)),
    "Left": (b"\x1b[D", KeyPress("ArrowLeft", "ArrowLeft", 37, False, False)),
    "Right": (b"\x1b[C", KeyPress("ArrowRight", "ArrowRight", 39, False, False)),
    "Up": (b"\x1b[A", KeyPress("ArrowUp", "ArrowUp", 38, False, False)),
    "Home": (b"\x1b[H", KeyPress("Home", "Home", 36, False, False)),
    "End": (b"\x1b[F", KeyPress("End", "End", 35, False, False)),
    "Ins": (b"\x1b[2~", KeyPress("Insert", "Insert", 45, False, False)),
    "Del": (b"\x1b[3~", KeyPress("Delete", "Delete", 46, False, False)),
    "F1": (b"\x1bOP", KeyPress("F1", "F1", 112, False, False)),
    "Ctrl+Left": (b"\x1b[1;5D", KeyPress("ArrowLeft", "ArrowLeft", 37, True, False)),
    "Ctrl+End": (b"\x1b[1;5F", KeyPress("End", "End", 35, True, False)),
    "Ctrl+C": (b"\x03", KeyPress("c", "KeyC", 67, True, False)),
    "Ctrl+T": (b"\x14", KeyPress("t", "KeyT", 84, True, False)),
    "Alt+X": (b"\x1bx", KeyPress("x", "KeyX", 88, False, True)),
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


def key_press(key):
    """The key press of one key of a script."""
    if len(key) > 1:
        return NAMED_KEYS[key][1]
    ascii_letter = key.isascii() and key.isalpha()
    return KeyPress(key, f"Key{key.upper()}" if ascii_letter else "",
                    ord(key.upper()) if key.isascii() else 0, False, False)


def type_keys(browser, script):
    """Presses the keys of a script on the page, as a keyboard would, and waits until the program
    waits for the next."""
    browser.press([key_press(key) for key in parse_keys(script)])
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


def wait_until_idle(browser, timeout=30):
    browser.wait_for("typeof SprocketPage !== 'undefined' && SprocketPage.idle()", timeout,
                     "the program to wait for a key")


def load(browser, url):
    """Opens the page and waits until the program waits for its first key."""
    browser.navigate(url)
    wait_until_idle(browser)


def wait_for_worker(browser):
    """Until the service worker controls the page."""
    browser.wait_for("navigator.serviceWorker.controller !== null", what="the service worker")
