"""The touch keys as a racer's fingers meet them, in Chromium's phone emulation (touch, scale 3):
the menu's keys say what they do, in the words of the program's own key table (its --help); the
key that ends the program stands apart and asks once; a quick second tap never lands on the row
that replaced the first one's; in a short window held sideways every answer key is in the
window; held sideways the grid keeps its size and place from the menu to a question and back.
And in every engine: the note on using the page on a phone, off the grid, and how it closes."""
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import wait_until_idle  # noqa: E402
from page_harness import WORKED_EXAMPLE, expect_rows, test  # noqa: E402
from phone_steps import SETTLED, key_centre, off_the_phone, on_a_phone, tap, tap_keys  # noqa: E402
from phone_steps import touch_at  # noqa: E402
from test_page_chromium import ax_nodes, ax_value  # noqa: E402

chromium_only = test(engines=("chromium",), why="phone emulation and touch are the DevTools "
                     "protocol's")

UPRIGHT = ((360, 640), (390, 844))
SHORT_SIDEWAYS = ((640, 280), (568, 320))
SIDEWAYS = ((1180, 820), (844, 390), (1366, 1024))

# Each touch key: what it sends and shows, its box, whether its text fits, its colours.
KEYS = """[...document.querySelectorAll('#touch button')].map(b => {
    const r = b.getBoundingClientRect();
    const style = getComputedStyle(b);
    return {key: b.dataset.key || 'keyboard', text: b.textContent.replace(/\\s+/g, ' ').trim(),
            x: r.x, y: r.y, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
            fits: b.scrollWidth <= b.clientWidth && b.scrollHeight <= b.clientHeight,
            words: b.querySelector('.caption') &&
                parseFloat(getComputedStyle(b.querySelector('.caption')).fontSize),
            background: style.backgroundColor, border: style.borderStyle};
})"""
WINDOW = "({width: innerWidth, height: innerHeight, scrollX, scrollY})"
LINE_UNDER_THE_GRID = """[...document.querySelectorAll('#links > button, #links > details > summary')]
    .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility === 'visible')
    .map((e) => {
        const r = e.getBoundingClientRect();
        return {key: e.textContent, x: r.x, y: r.y, right: r.right, bottom: r.bottom};
    })"""
GRID = """(() => {
    const grid = document.getElementById('screen');
    const r = grid.getBoundingClientRect();
    return {font: parseFloat(getComputedStyle(grid).fontSize),
            box: [r.left, r.top, r.right, r.bottom].map(Math.round)};  // to the px: its place
})()"""
ROW = "SprocketPage.touchKeys"
# The worked example's entries: the menu key, then the answer (its keys are WORKED_EXAMPLE's).
WORKED_ENTRIES = (("4", "10"), ("5", "80"), ("3", "33.5"), ("2", "12000"))


def menu_table(program):
    """The menu's keys and their words as the program's help lists them ("  7    Speed table")."""
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True,
                               timeout=30).stdout
    lines = help_text.split("Menu keys:\n", 1)[1].split("\n\n", 1)[0].splitlines()
    return [tuple(line.split(None, 1)) for line in lines]


def button_names(browser):
    return {ax_value(n, "name") for n in ax_nodes(browser) if ax_value(n, "role") == "button"}


def in_the_window(k, window):
    """Whether box k (as KEYS gives it) lies inside the window (as WINDOW gives it)."""
    return k["x"] >= 0 and k["y"] >= 0 and k["right"] <= window["width"] and \
        k["bottom"] <= window["height"]


def apart(a, b, gap):
    """Whether boxes a and b are at least `gap` px apart, across or down."""
    return (a["x"] >= b["right"] + gap or b["x"] >= a["right"] + gap or
            a["y"] >= b["bottom"] + gap or b["y"] >= a["bottom"] + gap)


@chromium_only
def the_menus_keys_say_what_they_do(page):
    b = page.browser
    table = menu_table(page.program)
    assert len(table) == 13 and ("7", "Speed table") in table, table
    b.call("Accessibility.enable")
    try:
        for width, height in UPRIGHT:
            where = f"{width} x {height}"
            on_a_phone(b, width, height)
            page.load()
            b.wait_for("!document.getElementById('touch').hidden", what="the touch keys")
            tap_keys(b, WORKED_EXAMPLE)  # solved by taps alone, back at the menu
            b.wait_for(SETTLED, what="the menu's keys")
            assert b.evaluate(ROW) == "menu", where
            keys = b.evaluate(KEYS)
            shown = [k["text"] for k in keys]
            assert shown == [f"{name} {words}" for name, words in table], f"{where}: {shown}"
            for k in keys:
                assert k["fits"], f"{where}: the words run out of their key: {k}"
                assert k["width"] >= 44 and k["height"] >= 44, f"{where}: a small key: {k}"
                assert k["words"] >= 12, f"{where}: the key's words are small: {k}"
            names = button_names(b)
            for name, words in table:
                assert f"{name} {words}" in names, f"{where}: no key named {name} {words}: {names}"
            page.screenshot(f"keys-{width}x{height}-menu")

            # The key that ends the program: apart from the others, unlike them.
            ending = [k for k in keys if k["key"] == "Escape"]
            others = [k for k in keys if k["key"] != "Escape"]
            assert len(ending) == 1 and keys[-1] is ending[0], f"{where}: not the last: {keys}"
            quit_key = ending[0]
            for k in others:
                assert apart(quit_key, k, 10), f"{where}: {quit_key} beside {k}"
                assert (quit_key["background"], quit_key["border"]) != \
                    (k["background"], k["border"]), f"{where}: it looks like {k['text']}"

            # One tap asks, and the program runs on; a second tap ends it.
            rows = page.rows()
            tap(b, "Escape")
            assert b.evaluate(ROW) == "menu" and page.rows() == rows, f"{where}: ended at once"
            asking = [k for k in b.evaluate(KEYS) if k["key"] == "Escape"][0]
            assert "again" in asking["text"], f"{where}: the key does not ask: {asking}"
            assert any("again" in (n or "") for n in button_names(b)), "not asked in words"
            page.screenshot(f"keys-{width}x{height}-quit-asks")
            tap(b, "Escape")
            b.wait_for(f"{ROW} === 'ended'", what="the end")
            assert not b.evaluate("document.getElementById('end-line').hidden")

            # The keyboard's Esc ends at once, as it always has.
            page.load()
            page.type("i{Enter}{Esc}")
            assert b.evaluate(ROW) == "ended", f"{where}: the keyboard's Esc asked"
    finally:
        b.call("Accessibility.disable")
        off_the_phone(b)


@chromium_only
def a_quick_second_tap_stays_where_it_was_meant(page):
    """Two taps on an answer's Enter 150 ms apart, at each answer of the worked example: the
    second finds the menu's keys in Enter's place, just shown, and does nothing; the racer is on
    the main screen, with the values typed and nothing solved, opened or asked."""
    b = page.browser
    try:
        for width, height in UPRIGHT:
            where = f"{width} x {height}"
            on_a_phone(b, width, height)
            page.load()
            tap_keys(b, "i{Enter}")
            for command, answer in WORKED_ENTRIES:
                tap_keys(b, command + answer)
                enter = key_centre(b, "Enter")
                touch_at(b, enter)
                time.sleep(0.15)
                touch_at(b, enter)
                wait_until_idle(b)
                b.wait_for(SETTLED, what="the menu's keys")
                assert b.evaluate(ROW) == "menu", f"{where}, {command}: {b.evaluate(ROW)}"
            expect_rows(page, WORKED_EXAMPLE[:-1], f"double taps on Enter at {where}")
    finally:
        off_the_phone(b)


@chromium_only
def every_answer_key_is_in_a_short_window(page):
    """A phone held sideways with the browser's bars showing: at every answer of the worked
    example, every key, Enter included, is inside the window with nothing scrolled, the grid
    whole beside them; the example is solved by taps alone."""
    b = page.browser
    try:
        for width, height in SHORT_SIDEWAYS:
            where = f"{width} x {height}"
            on_a_phone(b, width, height)
            page.load()
            fonts = set()
            tap_keys(b, "i{Enter}")
            for command, answer in WORKED_ENTRIES:
                tap(b, command)
                window = b.evaluate(WINDOW)
                assert window["scrollX"] == 0 and window["scrollY"] == 0, f"{where}: {window}"
                keys = b.evaluate(KEYS)
                assert "Enter" in [k["key"] for k in keys], f"{where}: {keys}"
                for k in keys:
                    assert in_the_window(k, window), f"{where}: outside the window: {k}"
                    assert k["fits"] and k["width"] >= 44 and k["height"] >= 44, f"{where}: {k}"
                grid = b.evaluate(GRID)
                left, top, right, bottom = grid["box"]
                assert left >= 0 and top >= 0 and right <= window["width"] and \
                    bottom <= window["height"], f"{where}: the grid leaves the window: {grid}"
                fonts.add(grid["font"])
                tap_keys(b, answer + "{Enter}")
            page.screenshot(f"keys-{width}x{height}-menu")
            tap(b, "6")
            expect_rows(page, WORKED_EXAMPLE, f"the worked example tapped at {where}")
            # At the menu too: its keys, and the line of Share and the others under the grid.
            window = b.evaluate(WINDOW)
            for k in b.evaluate(KEYS) + b.evaluate(LINE_UNDER_THE_GRID):
                assert in_the_window(k, window), f"{where}, the menu: outside the window: {k}"
            for k in b.evaluate(KEYS):
                assert k["fits"] and k["words"] >= 12, f"{where}, the menu: {k}"
            assert len(fonts) == 1, f"{where}: the grid's font changed: {fonts}"
    finally:
        off_the_phone(b)


@chromium_only
def held_sideways_the_grid_stays_put(page):
    """From the menu to a question, back, to a page and back: the grid's font and box stay."""
    b = page.browser
    try:
        for width, height in SIDEWAYS:
            on_a_phone(b, width, height)
            page.load()
            seen = {}
            for script, state in (("i{Enter}", "menu"), ("4", "answer"), ("{Enter}", "menu"),
                                  ("A", "continue"), ("{Enter}", "menu")):
                page.type(script)
                assert b.evaluate(ROW) == state, f"{width} x {height}: {b.evaluate(ROW)}"
                b.evaluate("new Promise((done) => requestAnimationFrame(() => done(true)))")
                seen[f"{script} ({state})"] = b.evaluate(GRID)
            assert len({str(grid) for grid in seen.values()}) == 1, \
                f"{width} x {height}: the grid moves: {seen}"
            page.screenshot(f"keys-{width}x{height}-after-a-page")
    finally:
        off_the_phone(b)


NOTE = """(() => {
    const note = document.getElementById('phone-note');
    if (!note) return null;
    const box = (e) => {
        const r = e.getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom];
    };
    const fold = note.querySelector('summary');
    const text = note.querySelector('.note');
    const close = text.querySelector('button');
    return {inGrid: document.getElementById('screen').contains(note), open: note.open,
            fold: box(fold), foldShown: getComputedStyle(note).visibility === 'visible' &&
                fold.getBoundingClientRect().width > 0,
            box: box(text), text: text.textContent.replace(/\\s+/g, ' '),
            close: close && {box: box(close), words: close.textContent.trim(),
                             name: close.getAttribute('aria-label') || close.textContent.trim()},
            window: [innerWidth, innerHeight]};
})()"""
OPEN_THE_NOTE = "document.querySelector('#phone-note summary').click(), true"
NOTE_OPEN = "document.getElementById('phone-note').open"


def inside(box, outer):
    left, top, right, bottom = box
    return outer[0] <= left and outer[1] <= top and right <= outer[2] and bottom <= outer[3]


def big_enough_to_tap(box):
    left, top, right, bottom = box
    return right - left >= 44 and bottom - top >= 44


# The ways the open note closes, each of which would do something else were the note not open:
# Esc at the menu ends the program, and the menu's key A shows the About page.
CLOSINGS = (
    ("its Close button", lambda page: page.browser.evaluate(
        "document.getElementById('phone-note-close').click(), true")),
    ("Esc", lambda page: page.type("{Esc}")),
    ("a tap on a key beside it", lambda page: page.browser.evaluate(
        "document.querySelector(\"#touch [data-key='A']\").click(), true")),
)


@test
def a_note_tells_how_to_use_it_on_a_phone(page):
    b = page.browser
    try:
        for size in ((1280, 800), (844, 390)):
            shown_size = b.window_size(*size)
            the_note_at(page, f"{shown_size[0]}x{shown_size[1]}")
    finally:
        b.window_size(1280, 800)


def the_note_at(page, where):
    b = page.browser
    page.load()
    page.type("i{Enter}")
    b.evaluate("window.dispatchEvent(new Event('touchstart')), true")  # the touch keys shown
    b.wait_for("!document.getElementById('touch').hidden", what="the touch keys")
    b.wait_for(SETTLED, what="the menu's keys")
    before = b.evaluate(GRID)
    rows = page.rows()
    closed = b.evaluate(NOTE)
    assert closed is not None, "no note on using the page on a phone"
    assert not closed["inGrid"] and not closed["open"] and closed["foldShown"], closed
    width, height = closed["window"]
    window = (0, 0, width, height)
    assert inside(closed["fold"], window), closed
    assert big_enough_to_tap(closed["fold"]), f"the fold is too small to tap: {closed}"
    b.evaluate(OPEN_THE_NOTE)
    shown = b.evaluate(NOTE)
    assert shown["open"], shown
    assert inside(shown["box"], window), f"the note leaves the window: {shown}"
    for words in ("keys", "sideways", "Notebook", "Share", "Help page", "keyboard"):
        assert words in shown["text"], f"the note says nothing of {words!r}: {shown['text']}"
    assert b.evaluate(GRID) == before, "opening the note moved the grid"
    close = shown["close"]
    assert close is not None, f"nothing in the note closes it: {shown}"
    assert close["words"] == "Close" and "Close" in close["name"], close
    assert inside(close["box"], shown["box"]) and big_enough_to_tap(close["box"]), close
    page.screenshot(f"phone-note-{where}")
    for how, closing in CLOSINGS:
        if not b.evaluate(NOTE_OPEN):
            b.evaluate(OPEN_THE_NOTE)
        closing(page)
        wait_until_idle(b)
        assert not b.evaluate(NOTE_OPEN), f"{where}: {how} left the note open"
        assert b.evaluate(ROW) == "menu" and page.rows() == rows, \
            f"{where}: {how} reached the program too: {b.evaluate(ROW)}"
        assert b.evaluate(GRID) == before, f"{where}: {how}: the grid moved"
    # Closed, the key does what it does.
    CLOSINGS[-1][1](page)
    wait_until_idle(b)
    assert b.evaluate(ROW) == "continue", \
        f"{where}: the key beside the note does nothing once it is closed"


# The centre of an element, and whether a finger there touches it (nothing lies over it).
CENTRE = """((e) => {
    const r = e.getBoundingClientRect();
    const x = r.x + r.width / 2, y = r.y + r.height / 2;
    return {x, y, uncovered: e.contains(document.elementFromPoint(x, y))};
})(%s)"""
FOLD = "document.querySelector('#phone-note summary')"
CLOSE = "document.getElementById('phone-note-close')"
UNCOVERED_KEY = """[...document.querySelectorAll('#touch button')].find((b) => {
    const r = b.getBoundingClientRect();
    return b.contains(document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2));
}) || null"""


@chromium_only
def the_tips_note_closes_under_the_finger(page):
    """On a phone, upright and sideways: the note opened by a tap on Tips closes by a tap on its
    Close, and by a tap beside it, on Start afresh or on a key it leaves uncovered, which presses
    nothing."""
    b = page.browser
    try:
        for width, height in ((360, 640), (844, 390)):
            where = f"{width} x {height}"
            on_a_phone(b, width, height)
            page.load()
            tap_keys(b, "i{Enter}")
            b.wait_for(SETTLED, what="the menu's keys")
            rows = page.rows()
            touch_at(b, b.evaluate(CENTRE % FOLD))
            b.wait_for(NOTE_OPEN, what=f"{where}: the note opened by a tap")
            page.screenshot(f"phone-note-tapped-{width}x{height}")
            closings = [("its Close", CLOSE), ("Start afresh", "document.getElementById('afresh')")]
            if b.evaluate(f"({UNCOVERED_KEY}) !== null"):
                closings.append(("a key beside it", UNCOVERED_KEY))
            for closing, target in closings:
                if not b.evaluate(NOTE_OPEN):
                    touch_at(b, b.evaluate(CENTRE % FOLD))
                    b.wait_for(NOTE_OPEN, what=f"{where}: the note opened by a tap")
                point = b.evaluate(CENTRE % target)
                assert point["uncovered"], f"{where}: {closing} is covered: {point}"
                touch_at(b, point)
                wait_until_idle(b)
                assert not b.evaluate(NOTE_OPEN), f"{where}: a tap on {closing} left it open"
                assert b.evaluate(ROW) == "menu" and page.rows() == rows, \
                    f"{where}: a tap on {closing} reached the program: {b.evaluate(ROW)}"
            print(f"  {where}: closed by a tap on " + ", ".join(c for c, _ in closings))
    finally:
        off_the_phone(b)


@test
def touch_keys_beside_the_grid_in_every_engine(page):
    """A touch screen held sideways (the keys shown by a first touch): in every engine and on
    every load, the grid has the same size at the menu, at a question and back, never shrunk to
    make room for what the keys' panel leaves room for."""
    b = page.browser
    try:
        for size in ((844, 390), (1180, 820)):
            shown = b.window_size(*size)
            fonts = {}
            for load in range(3):
                page.load()
                b.evaluate(GRID)  # the page laid out without keys first, as a phone's first look
                b.evaluate("window.dispatchEvent(new Event('touchstart')), true")
                fonts[f"load {load + 1}, touched"] = b.evaluate(GRID)["font"]
                for script in ("i{Enter}", "4", "{Enter}"):
                    page.type(script)
                    fonts[f"load {load + 1}, after {script}"] = b.evaluate(GRID)["font"]
            assert len(set(fonts.values())) == 1 and min(fonts.values()) >= 9, \
                f"{shown}: the grid's type changes: {fonts}"
    finally:
        b.window_size(1280, 800)
