"""Chromium's own checks of the page, through its DevTools protocol: a phone's layout in
emulation (390 x 844 and 844 x 390, touch, scale 3) with the answer keys as a keypad, every key
inside the window and 44 px or more; touch keys that leave the phone's keyboard open; what the
accessibility tree offers a screen reader; Ctrl+R for the program on a Mac; the labels of the
line under the grid inside their buttons on the narrowest phones; a second tab of the same
browser opening on the last setup."""
import contextlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import load  # noqa: E402
from page_harness import WORKED_EXAMPLE, expect_rows, test  # noqa: E402
from page_steps import key_event  # noqa: E402
from phone_steps import off_the_phone, on_a_phone, tap  # noqa: E402

# Phone emulation, touch events, the accessibility tree and another platform's name are the
# DevTools protocol's; the other drivers have none of them.
chromium_only = test(engines=("chromium",), why="needs the DevTools protocol")

PHONES = {"upright": (390, 844), "sideways": (844, 390)}
KEYPAD = [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], [".", "0", "-"]]
SMALLEST_KEY = 44

# Every touch key's box, by what it sends ("keyboard" for the phone keyboard key).
KEY_BOXES = """[...document.querySelectorAll('#touch button')].map(b => {
    const r = b.getBoundingClientRect();
    return {key: b.dataset.key || 'keyboard', x: r.x, y: r.y, right: r.right, bottom: r.bottom,
            width: r.width, height: r.height, labelFits: b.scrollWidth <= b.clientWidth,
            select: getComputedStyle(b).userSelect || getComputedStyle(b).webkitUserSelect};
})"""


def check_keys_fit(page, where):
    boxes = page.browser.evaluate(KEY_BOXES)
    size = page.browser.evaluate("({width: innerWidth, height: innerHeight})")
    assert boxes, f"{where}: no touch keys"
    for b in boxes:
        assert b["width"] >= SMALLEST_KEY and b["height"] >= SMALLEST_KEY, f"{where}: small {b}"
        assert b["x"] >= 0 and b["y"] >= 0 and b["right"] <= size["width"] and \
            b["bottom"] <= size["height"], f"{where}: outside the window {size}: {b}"
        assert b["select"] == "none", f"{where}: a long press selects {b}"
        assert b["labelFits"], f"{where}: the label runs out of its key {b}"
    grid = page.browser.evaluate("""(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return {right: r.right, bottom: r.bottom};
    })()""")
    assert grid["right"] <= size["width"] and grid["bottom"] <= size["height"], \
        f"{where}: the grid leaves the window {size}: {grid}"
    return {b["key"]: b for b in boxes}


@chromium_only
def a_phone_has_a_keypad_of_large_keys(page):
    b = page.browser
    try:
        for name, (width, height) in PHONES.items():
            on_a_phone(b, width, height)
            page.load()
            b.wait_for("!document.getElementById('touch').hidden", what="the touch keys")
            check_keys_fit(page, f"{name}, the unit question")
            page.type("i{Enter}")
            check_keys_fit(page, f"{name}, the menu")
            page.type("4")
            keys = check_keys_fit(page, f"{name}, an answer")
            for row in KEYPAD:  # a row of the keypad lies on one line, left to right
                tops = {round(keys[k]["y"]) for k in row}
                assert len(tops) == 1, f"{name}: keypad row {row} is not one row: {keys}"
                xs = [keys[k]["x"] for k in row]
                assert xs == sorted(xs), f"{name}: keypad row {row} out of order"
            for upper, lower in zip(KEYPAD, KEYPAD[1:]):
                assert keys[upper[0]]["y"] < keys[lower[0]]["y"], f"{name}: {upper} not above"
                assert abs(keys[upper[0]]["x"] - keys[lower[0]]["x"]) < 1, f"{name}: columns"
            for k in ("E", "Insert", "Backspace", "Enter", "Escape", "keyboard"):
                assert k in keys, f"{name}: no {k} key among the answer keys"
            page.type("1")
            page.screenshot(f"phone-{name}-answer")
            page.type("{Enter}")
            page.screenshot(f"phone-{name}-menu")
            page.type("A")  # a page that waits for any key: Continue alone
            check_keys_fit(page, f"{name}, a page")
            page.screenshot(f"phone-{name}-page")
            page.type("{Enter}")
    finally:
        off_the_phone(b)


GRID_FONT = "parseFloat(getComputedStyle(document.getElementById('screen')).fontSize)"


@chromium_only
def the_grid_keeps_its_size_beside_an_answers_keys(page):
    """On the smallest phones held sideways the answer's keys are taller than the window; the
    grid beside them stays the size it has at the menu."""
    b = page.browser
    try:
        for width, height in ((568, 320), (480, 320), PHONES["sideways"]):
            on_a_phone(b, width, height)
            page.load()
            page.type("i{Enter}")
            at_the_menu = b.evaluate(GRID_FONT)
            page.type("4")
            at_an_answer = b.evaluate(GRID_FONT)
            assert at_an_answer == at_the_menu, \
                f"{width} x {height}: the grid's font is {at_an_answer} px at an answer, " \
                f"{at_the_menu} px at the menu"
            page.type("{Enter}")
    finally:
        off_the_phone(b)


@chromium_only
def touch_keys_leave_the_phone_keyboard_open(page):
    b = page.browser
    try:
        on_a_phone(b, *PHONES["upright"])
        page.load()
        tap(b, "i")
        tap(b, "Enter")
        tap(b, "4")
        tap(b, "keyboard")
        assert b.evaluate("document.activeElement.id") == "typing"
        for key in ("1", "Insert", "2", "Backspace", "0"):
            tap(b, key)
            assert b.evaluate("document.activeElement.id") == "typing", f"{key} took the focus"
        tap(b, "Enter")
        expect_rows(page, "i{Enter}41{Ins}2{Backspace}0{Enter}", "tapped with the keyboard open")
    finally:
        off_the_phone(b)


def ax_nodes(browser):
    return browser.call("Accessibility.getFullAXTree")["nodes"]


def ax_value(node, field):
    return (node.get(field) or {}).get("value")


def announced(browser):
    return browser.evaluate("document.getElementById('spoken').textContent")


@chromium_only
def a_screen_reader_hears_the_setup(page):
    b = page.browser
    b.call("Accessibility.enable")
    try:
        page.load()
        nodes = ax_nodes(b)
        regions = [n for n in nodes if ax_value(n, "role") == "region"]
        assert any(ax_value(n, "name") == "Program screen" for n in regions), \
            f"no labelled region: {[(ax_value(n, 'role'), ax_value(n, 'name')) for n in regions]}"
        live = [n for n in nodes if any(p["name"] == "live" and p["value"]["value"] == "polite"
                                        for p in n.get("properties", []))]
        assert live, "no polite live region"
        assert "ENTER 'm' FOR millimeters OR 'i' FOR inches?" in announced(b), announced(b)
        page.type("i{Enter}4")
        assert "DRIVER TEETH" in announced(b), announced(b)
        page.type("1x{Enter}")
        assert "Redo from start" in announced(b), announced(b)
        page.type("10{Enter}580{Enter}333.5{Enter}212000{Enter}")
        page.type("6")  # solved: the top speed shows, and is announced
        solved = [row for row in page.rows() if "TOP KART SPEED =" in row][0]
        spoken = announced(b)
        assert " ".join(solved.split()) in spoken, f"{solved!r} not in {spoken!r}"
        # A screen reader reads it from the tree: the live region's text is there.
        texts = [ax_value(n, "name") for n in ax_nodes(b) if ax_value(n, "role") == "StaticText"]
        assert spoken in texts, "the announcement is not in the accessibility tree"
        page.type("7")
        assert "RPM" in announced(b) or "SPEED" in announced(b), f"table heading: {announced(b)}"
        # The touch keys are named in words.
        try:
            on_a_phone(b, *PHONES["sideways"])
            page.load()
            page.type("i{Enter}4")
            b.wait_for("!document.getElementById('touch').hidden", what="the touch keys")
            names = {ax_value(n, "name") for n in ax_nodes(b) if ax_value(n, "role") == "button"}
            for words in ("Backspace", "Enter", "Escape: erase the line", "Insert",
                          "Phone keyboard"):
                assert words in names, f"no key named {words!r}: {names}"
            assert "⌫" not in names, names
        finally:
            off_the_phone(b)
    finally:
        b.call("Accessibility.disable")


@chromium_only
def ctrl_r_is_the_programs_on_a_mac(page):
    b = page.browser
    agent = b.evaluate("navigator.userAgent")
    b.call("Emulation.setUserAgentOverride", {"userAgent": agent, "platform": "MacIntel"})
    try:
        page.load()
        assert b.evaluate("navigator.platform") == "MacIntel"
        page.type("i{Enter}4")
        taken = key_event(b, {"key": "r", "code": "KeyR", "ctrlKey": True})
        assert taken, "Ctrl+R left to the browser on a Mac"
        expect_rows(page, "i{Enter}4\x12", "Ctrl+R on a Mac")
        # Cmd+R stays the browser's.
        taken = key_event(b, {"key": "r", "code": "KeyR", "metaKey": True})
        assert not taken, "Cmd+R taken from the browser"
    finally:
        b.call("Emulation.setUserAgentOverride", {"userAgent": agent, "platform": ""})
    key_event(b, {"key": "Escape"})  # unused: leaves the page as the next check expects



# The controls shown on the line under the grid (Share, Start afresh, the notebook, the tips; not
# the Close inside the tips' note), each with its box and the box of its label.
LINE_LABELS = """[...document.querySelectorAll('#links > button, #links > details > summary')]
    .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility === 'visible')
    .map((e) => {
    const box = e.getBoundingClientRect();
    const label = document.createRange();
    label.selectNodeContents(e);
    const text = label.getBoundingClientRect();
    return {label: e.textContent.trim(), box: [box.left, box.right], text: [text.left, text.right],
            bottom: box.bottom, window: innerHeight};
})"""


@chromium_only
def every_label_under_the_grid_fits_its_button(page):
    """On the narrowest phones the line under the grid (under the grid alone, held sideways) is
    about 310 px wide, or 220 (480 x 320, where it takes two lines): every control's label stays
    inside its button, and the button inside the window."""
    b = page.browser
    try:
        for width, height in ((320, 568), (568, 320), (480, 320), (360, 640)):
            on_a_phone(b, width, height)
            page.load()
            page.type("i{Enter}")  # at the menu Share shows too
            shown = b.evaluate(LINE_LABELS)
            assert len(shown) == 4, f"{width} x {height}: {shown}"
            for control in shown:
                (left, right), (text_left, text_right) = control["box"], control["text"]
                assert left - 0.5 <= text_left and text_right <= right + 0.5, \
                    f"{width} x {height}: {control['label']!r} runs out of its button: {control}"
                assert control["bottom"] <= control["window"], f"{width} x {height}: {control}"
    finally:
        off_the_phone(b)


@contextlib.contextmanager
def another_tab(browser):
    """A second tab of the same browser (its profile, its storage), which the driver talks to
    until the block ends and the tab is closed."""
    first = browser.session, browser.target_id
    browser.target_id = browser.call("Target.createTarget", {"url": "about:blank"},
                                     session=None)["targetId"]
    browser.session = browser.call("Target.attachToTarget",
                                   {"targetId": browser.target_id, "flatten": True},
                                   session=None)["sessionId"]
    try:
        for domain in ("Page", "Runtime", "Log", "Network"):
            browser.call(f"{domain}.enable")
        yield
    finally:
        browser.call("Target.closeTarget", {"targetId": browser.target_id}, session=None)
        browser.session, browser.target_id = first


@chromium_only
def a_new_tab_opens_on_the_solved_setup(page):
    """The racer solves the worked example, then opens the page in another tab (or from the
    home-screen icon while the first is open): it opens on the solved setup, and the first tab
    goes on where it was."""
    page.load()
    page.type(WORKED_EXAMPLE + "7")  # solved, then the speed table in the first tab
    with another_tab(page.browser):
        load(page.browser, page.server.url)
        expect_rows(page, WORKED_EXAMPLE, "a new tab")
    expect_rows(page, WORKED_EXAMPLE + "7", "the first tab after the second")
