"""What a load of the page opens on, in any engine: a link (a refused one starts afresh whatever is
kept), else the tab's session, else the site's last setup, else the unit question; storage that is
refused, full or holds something else is left aside with one note; the limit of keys counts keys,
whatever their names, for links and for what is kept."""
import sys
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import load, wait_until_idle  # noqa: E402
from page_harness import expect_rows, test  # noqa: E402
from page_steps import reload, serve_with_a_script_first, visit  # noqa: E402

SETUP = "i{Enter}410{Enter}580{Enter}"
NOTE = "document.getElementById('failure').textContent"
NOTE_SHOWN = "!document.getElementById('failure').hidden"
MOST_KEYS = 10000
# The longest key there is, as text: 10,000 of them are a link of 290,000 characters.
LONGEST_KEY = "{Ctrl+Alt+Shift+Unidentified}"


def link(page, keys, tag):
    """The page's address with keys in its fragment (another address each time: a fragment alone
    would not load the page again)."""
    return f"{page.server.url}?{tag}#keys={urllib.parse.quote(keys)}"


@test
def a_link_comes_before_what_is_kept(page):
    page.load()
    page.type(SETUP)  # the tab's session and the last setup
    load(page.browser, link(page, "m{Enter}", "first"))
    expect_rows(page, "m{Enter}", "a link in a tab with a session")
    # A refused link starts afresh, whatever the tab or the site keeps, as its note says; a
    # reload goes on from there.
    for tag, keys in (("refused", "%FF"), ("unknown", "i{Enter}{Launch}")):
        page.browser.navigate(f"{page.server.url}?{tag}#keys={keys}")
        wait_until_idle(page.browser)
        expect_rows(page, "", f"a refused link ({keys})")
        assert "starts afresh" in page.browser.evaluate(NOTE)
        reload(page.browser)
        expect_rows(page, "", f"a reload after a refused link ({keys})")
    visit(page)  # the last setup is still the one last at the menu
    expect_rows(page, "m{Enter}", "a new visit after a refused link")


@test
def the_limit_counts_keys_whatever_their_names(page):
    # 10,000 of the longest keys pass, in one link or in the tab's session; 10,001 do not.
    keys = "i{Enter}" + LONGEST_KEY * (MOST_KEYS - 2)
    load(page.browser, link(page, keys, "most"))
    assert not page.browser.evaluate(NOTE_SHOWN), page.browser.evaluate(NOTE)
    expect_rows(page, "i{Enter}", "a link of 10,000 keys")  # the menu ignores those keys
    assert page.browser.evaluate("SprocketPage.stats.frames") == 1, "frames between its keys"
    reload(page.browser)
    assert not page.browser.evaluate(NOTE_SHOWN), page.browser.evaluate(NOTE)
    expect_rows(page, "i{Enter}", "a session of 10,000 keys, reloaded")
    load(page.browser, link(page, keys + "7", "more"))
    assert "other than keys" in page.browser.evaluate(NOTE)
    expect_rows(page, "", "a link of 10,001 keys")
    # Typed, the 10,001st key drops the session, and says so once.
    load(page.browser, link(page, keys, "typed"))
    press_unused_keys(page, 1)
    assert "past 10,000 keys" in page.browser.evaluate(NOTE), page.browser.evaluate(NOTE)
    page.browser.evaluate("document.getElementById('failure').textContent = ''")
    press_unused_keys(page, 2)
    assert page.browser.evaluate(NOTE) == "", "said twice"
    # Neither the session nor its setup is kept rather than a shorter one that shows another
    # screen: a reload starts afresh.
    reload(page.browser)
    expect_rows(page, "", "a reload after the session was dropped")


def press_unused_keys(page, count):
    """Presses keys that no command uses (Ctrl+Alt+Left), through the page's keyboard handler."""
    page.browser.evaluate(f"""(() => {{
        for (let n = 0; n < {count}; n++) {{
            window.dispatchEvent(new KeyboardEvent('keydown', {{key: 'ArrowLeft',
                code: 'ArrowLeft', ctrlKey: true, altKey: true, bubbles: true, cancelable: true}}));
        }}
        return true; }})()""")
    wait_until_idle(page.browser)


# Storage that cannot be used, made so by a script that runs before the page's.
REFUSED = """for (const kind of ['localStorage', 'sessionStorage']) {
    Object.defineProperty(window, kind, {configurable: true, get() {
        throw new DOMException('refused by the test', 'SecurityError'); }});
}"""
FULL = """Storage.prototype.setItem = function () {
    throw new DOMException('full in the test', 'QuotaExceededError'); };"""
TROUBLES = {
    "refused": (REFUSED, "storage is refused"),
    "full": (FULL, "is full"),
}


@test
def storage_that_cannot_be_used_is_left_aside(page):
    for what, (script, words) in TROUBLES.items():
        server = serve_with_a_script_first(page, script)
        try:
            load(page.browser, server.url + "index.html")
            page.type(SETUP)
            expect_rows(page, SETUP, f"storage {what}")
            note = page.browser.evaluate(NOTE)
            assert words in note, f"storage {what}: {note!r}"
            # The one note, not one a key.
            page.browser.evaluate("document.getElementById('failure').textContent = ''")
            page.type("6")
            assert page.browser.evaluate(NOTE) == "", f"storage {what}: said twice"
        finally:
            server.stop()


# What a site's storage may hold in place of a last setup: not keys, a head without its pieces,
# pieces that hold other than keys.
NOT_A_SETUP = {
    "not keys": {"sprocketmatic-setup": "<b>a setup</b>"},
    "a piece missing": {"sprocketmatic-setup": "abc 2",
                        "sprocketmatic-setup:piece:abc:0": "i{Enter}"},
    "a piece of other than keys": {"sprocketmatic-setup": "abc 1",
                                   "sprocketmatic-setup:piece:abc:0": "i{Enter}{Launch}"},
}


@test
def a_last_setup_that_is_not_one_is_left_aside(page):
    for what, items in NOT_A_SETUP.items():
        page.load()
        page.browser.evaluate(f"""(() => {{
            localStorage.clear();
            for (const [name, value] of Object.entries({items!r})) localStorage.setItem(name, value);
            return true; }})()""")
        visit(page)
        expect_rows(page, "", what)
        note = page.browser.evaluate(NOTE)
        assert "not a setup" in note, f"{what}: {note!r}"
        # Left aside, it is replaced by the next setup at the menu; what else the site keeps
        # stays.
        page.browser.evaluate("localStorage.setItem('sprocketmatic-setup-other', 'x') || true")
        page.type("m{Enter}")
        visit(page)
        expect_rows(page, "m{Enter}", f"{what}, then a setup")
        assert not page.browser.evaluate(NOTE_SHOWN), f"{what}: {page.browser.evaluate(NOTE)}"
        left = page.browser.evaluate("Object.keys(localStorage).sort()")
        assert len(left) == 3 and "sprocketmatic-setup-other" in left, left


@test
def a_session_that_is_not_one_is_left_aside_as_its_note_says(page):
    """A reload whose tab holds something other than a session opens on what comes next, the
    site's last setup where there is one, else the unit question, and its note says no more than
    that it was left aside."""
    for last_setup in (SETUP, ""):
        page.load()
        page.type(SETUP)
        page.browser.evaluate(f"""(() => {{
            for (const name of Object.keys(sessionStorage)) {{
                sessionStorage.setItem(name, '<b>a session</b>');
            }}
            if ({'false' if last_setup else 'true'}) localStorage.clear();
            return true; }})()""")
        reload(page.browser)
        what = f"a session not one, the last setup {last_setup!r}"
        expect_rows(page, last_setup, what)
        note = page.browser.evaluate(NOTE)
        assert "not a setup" in note and "left aside" in note, f"{what}: {note!r}"
        if last_setup:
            assert "starts afresh" not in note, f"{what}: {note!r}"


@test
def the_session_of_the_page_before_comes_back(page):
    """A session kept whole by the page before the kept keys came in pieces (a tab open across an
    update of the site) is read back once."""
    page.load()
    page.browser.evaluate("""(() => {
        sessionStorage.clear();
        sessionStorage.setItem('sprocketmatic-keys', 'i{Enter}410{Enter}');
        return true; })()""")
    reload(page.browser)
    expect_rows(page, "i{Enter}410{Enter}", "a session of the page before")
    assert page.browser.evaluate("sessionStorage.getItem('sprocketmatic-keys') === null")


GRID_FONT = "parseFloat(getComputedStyle(document.getElementById('screen')).fontSize)"
CLOSE_NOTE = "#failure .notice-close"


@test
def a_note_closes_and_gives_the_grid_its_room(page):
    """A note takes room above the grid (in a short window, most of it: a phone held sideways);
    the racer who has read it closes it, and the grid is as large as without it."""
    b = page.browser
    try:
        b.window_size(844, 390)
        page.load()
        page.type(SETUP)
        without = b.evaluate(GRID_FONT)
        load(b, f"{page.server.url}?closing#keys=%FF")
        assert "starts afresh" in b.evaluate(NOTE)
        assert b.evaluate(GRID_FONT) < without, "the note took no room from the grid"
        close = b.evaluate(f"""(() => {{ const r = document.querySelector('{CLOSE_NOTE}')
            .getBoundingClientRect(); return [r.width, r.height]; }})()""")
        assert close[0] >= 44 and close[1] >= 44, f"the note's OK is {close} px"
        b.evaluate(f"document.querySelector('{CLOSE_NOTE}').click(), true")
        assert not b.evaluate(NOTE_SHOWN), "the note did not close"
        assert b.evaluate(GRID_FONT) == without, "the grid did not get its room back"
        expect_rows(page, "", "a refused link's note closed")
    finally:
        b.window_size(1280, 800)
