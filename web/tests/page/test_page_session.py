"""The session across reloads and visits and in shared links, in any engine: a reload shows the
screen the racer left (the keys are fed again, batch by batch as they arrived), a new visit, a
reload after the end and a restart the last setup, "Start afresh" the unit question; a Share link
(through the share sheet or the clipboard) shows the same setup to whoever opens it and holds keys
only; a long line keeps as many characters as the way its keys arrived allows."""
import json
import subprocess
import sys
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import load, native_final_screen, wait_until_idle  # noqa: E402
from page_harness import expect_rows, test  # noqa: E402
from page_steps import (paste, reload, start_afresh, visit,  # noqa: E402
                        wait_for_the_new_page)

SETUP = "i{Enter}410{Enter}580{Enter}333.5{Enter}212000{Enter}"
SHARE_OFFERED = "!document.getElementById('share').hidden"


@test
def a_reload_shows_the_screen_left(page):
    page.load()
    for script in (SETUP, SETUP + "6", SETUP + "6" + "7", "i{Enter}4123{Left}{Backspace}"):
        page.load()
        page.type(script)
        reload(page.browser)
        expect_rows(page, script, f"after a reload at {script!r}")
    assert page.browser.evaluate("SprocketPage.stats.frames") == 1, "frames between replayed keys"
    # The session goes on from there, and survives a second reload.
    page.type("9{Enter}6")
    reload(page.browser)
    expect_rows(page, "i{Enter}4123{Left}{Backspace}9{Enter}6", "after two reloads")


@test
def the_end_leaves_the_last_setup(page):
    """After the end the tab holds no session: a reload and a restart open on the last setup."""
    setup = SETUP + "2{Esc}{Enter}"  # an answer erased and kept as it was: the menu again
    page.load()
    page.type(setup + "{Esc}")
    assert page.browser.evaluate("!document.getElementById('end-line').hidden")
    reload(page.browser)
    expect_rows(page, setup, "a reload after the end")
    page.type("{Esc}")
    page.browser.evaluate("document.getElementById('restart').click()")
    wait_until_idle(page.browser)
    expect_rows(page, setup, "a restart")
    page.type("6")
    reload(page.browser)
    expect_rows(page, setup + "6", "a reload after a restart")


@test
def a_new_visit_opens_on_the_last_setup(page):
    page.load()
    page.type(SETUP + "6" + "2")  # the setup at the menu, then an answer begun
    visit(page)
    expect_rows(page, SETUP + "6", "a new visit")
    reload(page.browser)  # and its tab's session goes on from there
    expect_rows(page, SETUP + "6", "a reload of the new visit")
    page.type("7")
    reload(page.browser)
    expect_rows(page, SETUP + "67", "a reload of the new visit, a key later")


@test
def start_afresh_goes_to_the_unit_question(page):
    page.load()
    page.type(SETUP)
    start_afresh(page)
    expect_rows(page, "", "Start afresh")
    reload(page.browser)  # the tab's session is the one started afresh
    expect_rows(page, "", "a reload after Start afresh")
    visit(page)  # the last setup is the one last at the menu until a new one reaches it
    expect_rows(page, SETUP, "a new visit after Start afresh")
    start_afresh(page)
    page.type("m{Enter}")
    visit(page)
    expect_rows(page, "m{Enter}", "a new visit after another setup")


@test
def share_gives_a_link_to_the_same_setup(page):
    page.load()
    assert not page.browser.evaluate(SHARE_OFFERED), "Share offered before any key"
    page.type(SETUP + "6")
    assert page.browser.evaluate(SHARE_OFFERED), "no Share at the menu"
    at_the_menu = shared_link(page)
    fragment = urllib.parse.unquote(at_the_menu.split("#", 1)[1])
    assert fragment == "keys=" + SETUP + "6", fragment
    page.type("2")
    assert not page.browser.evaluate(SHARE_OFFERED), "Share offered during an answer"
    page.type("{Esc}{Enter}{Esc}")  # the answer kept as it was, then the end
    assert page.browser.evaluate(SHARE_OFFERED), "no Share after the end"
    after_the_end = shared_link(page)
    assert after_the_end.split("#")[1] == at_the_menu.split("#")[1] + urllib.parse.quote(
        "2{Escape}{Enter}"), after_the_end
    # Opened (here at another address of the same page, as a teammate's browser would): the
    # setup as it was at the menu, and the fragment gone from the address.
    load(page.browser, at_the_menu.replace("/#", "/?teammate#"))
    expect_rows(page, SETUP + "6", "a shared link")
    assert "#" not in page.browser.evaluate("location.href"), "the keys stay in the address"
    reload(page.browser)
    expect_rows(page, SETUP + "6", "a shared link, reloaded")


@test
def share_uses_the_share_sheet_where_there_is_one(page):
    page.load()
    page.type(SETUP)
    size = page.browser.evaluate("""(() => {
        const r = document.getElementById('share').getBoundingClientRect();
        return [r.width, r.height]; })()""")
    assert min(size) >= 44, f"Share is {size[0]} x {size[1]} px"
    # A stand-in for the system's share sheet: it, not the clipboard, gets the link.
    page.browser.evaluate(f"""(() => {{
        {CLIPBOARD_STAND_IN}
        Object.defineProperty(navigator, 'share', {{configurable: true, value: (data) => {{
            window.sharedByTest = data.url;
            return Promise.resolve();
        }}}});
        document.getElementById('share').click();
        return true; }})()""")
    page.browser.wait_for("window.sharedByTest !== undefined", what="the share sheet")
    shared = page.browser.evaluate("window.sharedByTest")
    assert urllib.parse.unquote(shared.split("#", 1)[1]) == "keys=" + SETUP, shared
    assert page.browser.evaluate("window.copiedByTest") is None, "copied as well as shared"
    # Closed by the racer: nothing copied, nothing said.
    page.browser.evaluate("""(() => {
        Object.defineProperty(navigator, 'share', {configurable: true, value: () =>
            Promise.reject(new DOMException('closed', 'AbortError'))});
        document.getElementById('share').click();
        return true; })()""")
    assert page.browser.evaluate("window.copiedByTest") is None, "copied after the sheet closed"


SHARE_NOTE = "document.getElementById('share-note').textContent"
# The clipboard's stand-in keeps what it is given in window.copiedByTest.
CLIPBOARD_STAND_IN = """window.copiedByTest = null;
    Object.defineProperty(navigator, 'clipboard', {configurable: true, value: {
        writeText: (text) => { window.copiedByTest = text; return Promise.resolve(); }}});"""


def shared_link(page):
    """The link Share gives, through the clipboard (no share sheet), and its note."""
    page.browser.evaluate(f"""(() => {{
        {CLIPBOARD_STAND_IN}
        Object.defineProperty(navigator, 'share', {{configurable: true, value: undefined}});
        document.getElementById('share').click();
        return true; }})()""")
    page.browser.wait_for("window.copiedByTest !== null", what="the link copied")
    page.browser.wait_for(f"{SHARE_NOTE} === 'Link copied.'", what="the note of the copy")
    return page.browser.evaluate("window.copiedByTest")


@test
def a_link_opened_where_the_page_is_shows_its_setup(page):
    """Opened in the tab that shows the page already, a link changes the address's fragment
    alone: the page still replays its keys."""
    page.load()
    page.type(SETUP + "6")
    link = shared_link(page)
    page.load()
    page.type("m{Enter}")
    page.browser.navigate(link)
    wait_for_the_new_page(page.browser, "the link's page")
    expect_rows(page, SETUP + "6", "a link opened where the page is")


@test
def a_link_with_altgr_keys_types_their_characters(page):
    """A key kept as Ctrl and Alt with a character (AltGr) replays as the character it typed."""
    keys = urllib.parse.quote("i{Enter}4{Ctrl+Alt+é}")
    load(page.browser, f"{page.server.url}?altgr#keys={keys}")
    expect_rows(page, "i{Enter}4é", "a link with AltGr's é")


# Links that hold something other than keys of the program: the page starts afresh and says so.
NOT_KEYS = {
    "an unknown name": "i{Enter}{Launch}",
    "a control code": "i\x07",
    "a brace left open": "i{Enter",
    "too many keys": "7" * 10001,
    "a join with nothing before": "~7",
}


@test
def a_link_of_anything_but_keys_is_refused(page):
    for number, (what, keys) in enumerate(NOT_KEYS.items()):
        # Another address each time: a fragment alone would not load the page again.
        address = f"{page.server.url}?refused-{number}#keys={urllib.parse.quote(keys)}"
        load(page.browser, address)
        expect_rows(page, "", what)
        notice = page.browser.evaluate("document.getElementById('failure').textContent")
        assert "other than keys" in notice, f"{what}: {notice!r}"
    # Markup in a link is only characters typed.
    load(page.browser, page.server.url + "?markup#keys=" + urllib.parse.quote("i{Enter}4<b>x"))
    assert page.browser.evaluate("document.querySelector('#screen b') === null")
    expect_rows(page, "i{Enter}4<b>x", "markup in a link")


# Keys as text, read back to the same keys: braces and '~' as characters, modifiers, keys that
# arrived together.
KEY_TEXTS = ["i{Enter}410{Enter}", "7~7~7{Enter}", "{{}{}}{~}", "{Ctrl+}}{Ctrl+Alt+é}{Alt+a}",
             "{Shift+Tab}{F12}{ArrowLeft}{Unidentified}", "é░ <>&"]


@test
def keys_as_text_read_back_the_same(page):
    page.load()
    for text in KEY_TEXTS:
        back = page.browser.evaluate(
            f"PageKeyText.encode(PageKeyText.decode({json.dumps(text)}))")
        assert back == text, f"{text!r} read back as {back!r}"
    joined = page.browser.evaluate("PageKeyText.decode('4~1{Enter}').map(b => b.length)")
    assert joined == [2, 1], joined
    # The limit counts keys, whatever their names: 10,000 of the longest pass, 10,001 do not.
    counts = page.browser.evaluate("""[10000, 10001].map((n) => {
        const batches = PageKeyText.decode('{Ctrl+Alt+Shift+Unidentified}' +
            '~{Ctrl+Alt+Shift+Unidentified}'.repeat(n - 1));
        return batches && batches[0].length; })""")
    assert counts == [10000, None], counts


@test
def the_page_knows_the_programs_keys_and_screen(page):
    # What the site's build gave the page is what the program's C++ says today.
    rules = json.loads(subprocess.run([page.rules], check=True, capture_output=True,
                                      text=True).stdout)
    page.load()
    names = json.dumps(rules["keyNames"])
    refused = page.browser.evaluate(
        f"{names}.filter((name) => PageKeyText.decode('{{' + name + '}}') === null)")
    assert refused == [], f"the page refuses the program's keys {refused}"
    for other in ("F13", "Shift", "AudioVolumeUp"):
        assert page.browser.evaluate(f"PageKeyText.decode('{{{other}}}')") is None, other
    shape = page.browser.evaluate("""(() => {
        const rows = [...document.querySelectorAll('#screen .row')];
        return [rows.length, Math.max(...rows.map((row) => row.textContent.length))];
    })()""")
    assert shape == [rules["rows"], rules["columns"]], shape


def answer_length(page, script):
    """The characters of the answer line: the sevens on the screen, less those of the question."""
    return sum(row.count("7") for row in page.rows()) - \
        sum(row.count("7") for row in native_final_screen(page.program, script))


@test
def a_long_line_keeps_what_its_keys_allow(page):
    start = "m{Enter}1"
    # One key at a time, each its own group: the line holds 255 characters.
    page.load()
    page.type(start + "7" * 260)
    assert answer_length(page, start) == 255, answer_length(page, start)
    # Pasted, the keys arrive together, as all of stream mode's input does: the same screen.
    page.load()
    page.type(start)
    paste(page.browser, "7" * 260)
    assert answer_length(page, start) == 244, answer_length(page, start)
    page.type("{Enter}")
    expect_rows(page, start + "7" * 260 + "{Enter}", "a pasted line")
    # And a reload feeds the pasted keys again together.
    reload(page.browser)
    expect_rows(page, start + "7" * 260 + "{Enter}", "a pasted line, reloaded")


@test
def pasted_lines_are_typed_ahead_as_in_stream_mode(page):
    page.load()
    paste(page.browser, "i\r\n410\n580\n4\t1\n")  # line breaks as Enter, a tab as Tab
    expect_rows(page, "i{Enter}410{Enter}580{Enter}4{Tab}1{Enter}", "pasted lines")

