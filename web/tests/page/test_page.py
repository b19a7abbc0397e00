#!/usr/bin/env python3
"""The page in each engine: for the same keys it shows the screens stream mode prints, in the
PC's colours with the cursor where the model has it; its touch keys do what the typed keys do; it
works with the server gone after one visit; nothing goes to the browser's console as an error.
Saves screenshots in the folder given.

Usage: test_page.py --engine chromium|firefox|webkit --site BUILD/web --program BUILD/sprocketmatic
                    --screenshots DIR [TEST...]
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import PAGE_ROWS, load, wait_for_worker, wait_until_idle  # noqa: E402
from page_harness import WORKED_EXAMPLE, expect_rows, main, test  # noqa: E402
from page_steps import NEW_VERSION_CACHED, put_up_new_version  # noqa: E402
from page_steps import reload, site_copy  # noqa: E402
from phone_steps import off_the_phone, on_a_phone, tap  # noqa: E402

ALL_FIVE = "i{Enter}150{Enter}212000{Enter}333.5{Enter}410{Enter}580{Enter}"

# Key scripts whose last screen must be the one stream mode prints.
SCRIPTS = {
    "unit question": "",
    "worked example solved": WORKED_EXAMPLE,
    "metric units": "m{Enter}4{Backspace}10{Enter}3{Enter}1-2.5E2{Enter}",
    "speed table": WORKED_EXAMPLE + "7",
    "ratio chart": WORKED_EXAMPLE + "8",
    "metric solved, speed table": "m{Enter}410{Enter}581{Enter}3851.3{Enter}213500{Enter}67",
    "metric ratio chart": "m{Enter}411{Enter}583{Enter}8",
    "imperial, odd values": "i{Enter}19.7{Enter}3 31.17{Enter}47{Enter}5113{Enter}67",
    "very large teeth": "i{Enter}416777216{Enter}51E30{Enter}8",
    "about page": "i{Enter}A",
    "contact page": "i{Enter}c",
    "help page": "i{Enter}H",
    "register page": "i{Enter}r",
    "page left with F1": "i{Enter}A{F1}",
    "redo from start": "i{Enter}41x2{Enter}",
    "editing keys": "i{Enter}412345{Left}{Left}{Backspace}{Home}{Del}{Ins}9{End}7{Ctrl+Left}"
                    "{Tab}{Right}{Ctrl+End}",
    "erase with Esc": "i{Enter}4123{Esc}45",
    "function key line": "i{Enter}4{Ctrl+T}1",
    "typed é": "i{Enter}4é",
    "Alt+X at the menu does nothing": "i{Enter}{Alt+X}",
    "bell of the solver": ALL_FIVE + "6",
    "Ctrl+C at an answer": "i{Enter}41{Ctrl+C}",
    "Esc at the menu": "i{Enter}410{Enter}{Esc}",
}

@test
def screens_equal_stream_mode(page):
    for name, script in SCRIPTS.items():
        page.load()
        page.type(script)
        expect_rows(page, script, name)
        # Replayed at a reload, the keys give the same screen. (After the end, a reload opens
        # on the last setup instead.)
        if page.browser.evaluate("document.getElementById('end-line').hidden"):
            reload(page.browser)
            expect_rows(page, script, f"{name}, replayed at a reload")
        if name == "worked example solved":
            page.browser.screenshot(page.screenshots / "main-screen.png")
        elif name == "speed table":
            page.browser.screenshot(page.screenshots / "speed-table.png")
        elif name == "help page":
            page.browser.screenshot(page.screenshots / "help-page.png")


@test
def colours_and_cursor(page):
    page.load()
    b = page.browser
    look = b.evaluate("""(() => {
        const run = document.querySelector('#screen .row span');
        const style = getComputedStyle(run);
        const cursor = document.querySelector('#screen .cur');
        const row = cursor.parentElement;
        let column = 1;
        for (let n = row.firstChild; n !== cursor; n = n.nextSibling) column += n.textContent.length;
        return {colour: style.color, background: style.backgroundColor,
                row: [...row.parentElement.children].indexOf(row) + 1, column,
                shape: cursor.className};
    })()""")
    lengths = b.evaluate(f"{PAGE_ROWS}.map(text => [...text].length)")
    assert lengths == [80] * 25, f"rows of the grid: {lengths}"
    assert look["colour"] == "rgb(255, 255, 255)", look
    assert look["background"] == "rgb(0, 0, 0)", look
    prompt = "  ENTER 'm' FOR millimeters OR 'i' FOR inches? "
    assert (look["row"], look["column"]) == (11, len(prompt) + 1), look
    assert look["shape"].endswith("cur u"), look
    page.type("{Ins}")
    shape = b.evaluate("document.querySelector('#screen .cur').className")
    assert shape.endswith("cur b"), shape
    page.type("{Enter}")
    assert b.evaluate("document.querySelector('#screen .cur') === null"), "cursor at the menu"


@test
def bell_flashes_and_sounds(page):
    page.load()
    page.type(ALL_FIVE)
    assert page.browser.evaluate("SprocketPage.stats.bells") == 0
    page.type("6")
    assert page.browser.evaluate("SprocketPage.stats.bells") == 1


@test
def end_of_program_and_restart(page):
    b = page.browser
    for script, last_key in (("i{Enter}{Esc}", ""), ("i{Enter}4{Ctrl+C}", "x")):
        page.load()
        page.type(script)
        page.type(last_key)  # the break path waits for one more key
        assert b.evaluate("!document.getElementById('end-line').hidden"), script
        assert b.evaluate("document.getElementById('end-text').textContent") == \
            "The program has ended.", script
        if not last_key:
            b.screenshot(page.screenshots / "ended.png")
        final = page.rows()
        page.type("i{Enter}7")  # the keyboard does nothing more
        assert page.rows() == final, script
        b.evaluate("document.getElementById('restart').click()")
        wait_until_idle(b)
        expect_rows(page, "i{Enter}", "after the restart (the last setup)")
        assert b.evaluate("document.getElementById('end-line').hidden")


@test
def copying_a_selection_leaves_the_table_standing(page):
    page.load()
    page.type(WORKED_EXAMPLE + "7")
    b = page.browser
    b.evaluate("getSelection().selectAllChildren(document.getElementById('screen'))")
    page.type("{Ctrl+C}")
    expect_rows(page, WORKED_EXAMPLE + "7", "after Ctrl+C on a selection")
    b.evaluate("getSelection().removeAllRanges()")
    page.type("{Ctrl+C}")  # without a selection it is a key: the table ends
    expect_rows(page, WORKED_EXAMPLE + "7{Ctrl+C}", "after Ctrl+C without a selection")


# Keyboard events the page leaves to the browser (its default action goes ahead, the program gets
# nothing), and ones it takes for the program.
FOR_THE_BROWSER = [
    {"key": "F5"}, {"key": "r", "ctrlKey": True}, {"key": "R", "ctrlKey": True, "shiftKey": True},
    {"key": "+", "ctrlKey": True}, {"key": "-", "ctrlKey": True}, {"key": "0", "ctrlKey": True},
    {"key": "Tab", "ctrlKey": True}, {"key": "PageDown", "ctrlKey": True},
    {"key": "3", "ctrlKey": True}, {"key": "a", "metaKey": True}, {"key": "Shift"},
    {"key": "Dead"}, {"key": "AudioVolumeUp"},
]
FOR_THE_PROGRAM = [
    {"key": "a"}, {"key": "Enter"}, {"key": "Escape"}, {"key": "F1"}, {"key": "x", "altKey": True},
    {"key": "c", "ctrlKey": True}, {"key": "Tab"}, {"key": "ArrowLeft", "ctrlKey": True},
]


@test
def browser_shortcuts_keep_working(page):
    page.load()
    page.type("i{Enter}4")
    b = page.browser
    for events, taken in ((FOR_THE_BROWSER, False), (FOR_THE_PROGRAM, True)):
        for init in events:
            # A key reaches the program when it is queued, or taken at once: WebKit runs the
            # program's waiting promise before the dispatch returns to a WebDriver script.
            result = b.evaluate(f"""(() => {{
                const take = SprocketPage.takeKey;
                let taken = 0;
                SprocketPage.takeKey = () => {{
                    const key = take();
                    if (key) taken++;
                    return key;
                }};
                const event = new KeyboardEvent('keydown',
                    Object.assign({{bubbles: true, cancelable: true}}, {json.dumps(init)}));
                const notPrevented = window.dispatchEvent(event);
                SprocketPage.takeKey = take;
                return {{notPrevented, reached: taken > 0 || !SprocketPage.idle()}};
            }})()""")
            assert result["notPrevented"] != taken, f"{init}: taken {not result['notPrevented']}"
            assert result["reached"] == taken, f"{init}: reached the program {result['reached']}"
            if taken:
                page.load()
                page.type("i{Enter}4")


DEVTOOLS_ONLY = "phone emulation and touch input are DevTools protocol features"


@test(engines=("chromium",), why=DEVTOOLS_ONLY)
def touch_keys_give_the_typed_results(page):
    b = page.browser
    on_a_phone(b, 844, 390)
    try:
        page.load()
        b.wait_for("!document.getElementById('touch').hidden", what="the touch keys")
        taps = [("units", ["i", "Enter"]),
                ("menu", ["4"]), ("answer", ["1", "0", "Enter"]),
                ("menu", ["5"]), ("answer", ["8", "0", "Enter"]),
                ("menu", ["3"]), ("answer", ["3", "3", ".", "5", "Enter"]),
                ("menu", ["2"]), ("answer", ["1", "2", "0", "0", "Backspace", "0", "0", "Enter"]),
                ("menu", ["6", "7"])]
        for state, keys in taps:
            shown = b.evaluate("SprocketPage.touchKeys")
            assert shown == state, f"touch keys {shown}, expected {state}"
            for key in keys:
                tap(b, key)
        expect_rows(page, WORKED_EXAMPLE + "7", "the worked example tapped")
        assert b.evaluate("SprocketPage.touchKeys") == "continue"
        fits = b.evaluate("""(() => {
            const r = document.getElementById('screen').getBoundingClientRect();
            return {right: r.right, bottom: r.bottom, width: innerWidth, height: innerHeight,
                    font: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize)};
        })()""")
        assert fits["right"] <= fits["width"] and fits["bottom"] <= fits["height"], fits
        assert fits["font"] >= 11, f"too small to read: {fits}"
        b.screenshot(page.screenshots / "phone-landscape.png")
        tap(b, "Enter")  # continue
        tap(b, "2")
        tap(b, "keyboard")  # the phone's keyboard key focuses the typing field
        assert b.evaluate("document.activeElement.id") == "typing"
        b.call("Input.insertText", {"text": "9é"})
        wait_until_idle(b)
        tap(b, "Enter")
        expect_rows(page, WORKED_EXAMPLE + "7{Enter}29é{Enter}", "typed on the phone's keyboard")

        on_a_phone(b, 390, 844)
        page.load()
        assert b.evaluate("!document.getElementById('turn-hint').hidden"), "no hint to turn"
        b.screenshot(page.screenshots / "phone-upright.png")
    finally:
        off_the_phone(b)


@test(engines=("chromium",), why="the app manifest's checks are DevTools protocol features")
def can_be_added_to_the_home_screen(page):
    b = page.browser
    page.load()
    manifest = b.call("Page.getAppManifest")
    assert manifest["errors"] == [], manifest["errors"]
    installability = b.call("Page.getInstallabilityErrors")["installabilityErrors"]
    assert installability == [], f"cannot be added to the home screen: {installability}"


@test
def works_offline_after_one_visit(page):
    b = page.browser
    page.load()
    wait_for_worker(b)
    b.evaluate("navigator.serviceWorker.ready.then(() => true)")
    page.server.stop()
    try:
        page.load()
        expect_rows(page, "", "offline")
        page.type(WORKED_EXAMPLE)
        expect_rows(page, WORKED_EXAMPLE, "offline")
    finally:
        page.server = page.serve(page.site)


@test
def a_new_version_replaces_the_old_one(page):
    b = page.browser
    with site_copy(page) as site:
        server = page.serve(site)
        try:
            load(b, server.url)
            wait_for_worker(b)
            # A new version goes up: another page title and another worker.
            index = site / "index.html"
            index.write_text(index.read_text().replace("<title>SPROCKETMATIC", "<title>NEW"))
            put_up_new_version(site)
            b.reload()  # this visit still shows the old version, and fetches the new
            wait_until_idle(b)
            assert b.evaluate("document.title") == "SPROCKETMATIC", "replaced too early"
            b.wait_for(NEW_VERSION_CACHED, what="the new version's cache alone")
            b.reload()
            wait_until_idle(b)
            assert b.evaluate("document.title") == "NEW", "the old version is still shown"
        finally:
            server.stop()


if __name__ == "__main__":
    sys.exit(main())
