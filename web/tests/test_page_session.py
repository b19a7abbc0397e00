#!/usr/bin/env python3
"""The session across reloads and in shared links, in any engine: a reload shows the screen the
racer left (the keys are fed again, batch by batch as they arrived), the end or a restart clears
it, a Share link shows the same setup to whoever opens it and holds keys only; a long line keeps
as many characters as the way its keys arrived allows.

Usage: test_page_session.py --site BUILD/web --program BUILD/sprocketmatic --screenshots DIR
"""
import sys
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_checks import (Checks, expect_stream_rows, native_final_screen,  # noqa: E402
                         paste, reload, wait_until_idle)

check = Checks()

SETUP = "i{Enter}410{Enter}580{Enter}333.5{Enter}212000{Enter}"
SHARE_HREF = "document.getElementById('share').href"
SHARE_OFFERED = "document.getElementById('links').classList.contains('offered')"


@check
def a_reload_shows_the_screen_left(page):
    page.load()
    for script in (SETUP, SETUP + "6", SETUP + "6" + "7", "i{Enter}4123{Left}{Backspace}"):
        page.load()
        page.type(script)
        reload(page.browser)
        expect_stream_rows(page, script, f"after a reload at {script!r}")
    # The session goes on from there, and survives a second reload.
    page.type("9{Enter}6")
    reload(page.browser)
    expect_stream_rows(page, "i{Enter}4123{Left}{Backspace}9{Enter}6", "after two reloads")


@check
def the_end_and_a_restart_start_afresh(page):
    page.load()
    page.type(SETUP + "{Esc}")
    assert page.evaluate("!document.getElementById('end-line').hidden")
    reload(page.browser)
    expect_stream_rows(page, "", "a reload after the end")
    page.type(SETUP + "{Esc}")
    page.evaluate("document.getElementById('restart').click()")
    wait_until_idle(page.browser)
    page.type("m{Enter}")
    reload(page.browser)
    expect_stream_rows(page, "m{Enter}", "a reload after a restart")


@check
def a_new_visit_starts_afresh(page):
    page.load()
    page.type(SETUP)
    page.load()  # the address opened again, not reloaded
    expect_stream_rows(page, "", "a new visit")
    reload(page.browser)  # nor does the visit before come back with a reload
    expect_stream_rows(page, "", "a reload of the new visit")


@check
def share_gives_a_link_to_the_same_setup(page):
    page.load()
    assert not page.evaluate(SHARE_OFFERED), "Share offered before any key"
    page.type(SETUP + "6")
    assert page.evaluate(SHARE_OFFERED), "no Share at the menu"
    at_the_menu = page.evaluate(SHARE_HREF)
    fragment = urllib.parse.unquote(at_the_menu.split("#", 1)[1])
    assert fragment == "keys=" + SETUP + "6", fragment
    page.type("2")
    assert not page.evaluate(SHARE_OFFERED), "Share offered during an answer"
    page.type("{Esc}{Enter}{Esc}")  # the answer kept as it was, then the end
    assert page.evaluate(SHARE_OFFERED), "no Share after the end"
    after_the_end = page.evaluate(SHARE_HREF)
    assert after_the_end.split("#")[1] == at_the_menu.split("#")[1] + urllib.parse.quote(
        "2{Escape}{Enter}"), after_the_end
    # Opened (here at another address of the same page, as a teammate's browser would): the
    # setup as it was at the menu, and the fragment gone from the address.
    page.load(at_the_menu.replace("/#", "/?teammate#"))
    expect_stream_rows(page, SETUP + "6", "a shared link")
    assert "#" not in page.evaluate("location.href"), "the keys stay in the address"
    reload(page.browser)
    expect_stream_rows(page, SETUP + "6", "a shared link, reloaded")


# Links that hold something other than keys of the program: the page starts afresh and says so.
NOT_KEYS = {
    "an unknown name": "i{Enter}{Launch}",
    "a control code": "i\x07",
    "a brace left open": "i{Enter",
    "too many keys": "7" * 10001,
    "a join with nothing before": "~7",
}


@check
def a_link_of_anything_but_keys_is_refused(page):
    for what, keys in NOT_KEYS.items():
        page.load(page.url + "?refused#keys=" + urllib.parse.quote(keys))
        expect_stream_rows(page, "", what)
        notice = page.evaluate("document.getElementById('failure').textContent")
        assert "other than keys" in notice, f"{what}: {notice!r}"
    # Markup in a link is only characters typed.
    page.load(page.url + "?markup#keys=" + urllib.parse.quote("i{Enter}4<b>x"))
    assert page.evaluate("document.querySelector('#screen b') === null")
    expect_stream_rows(page, "i{Enter}4<b>x", "markup in a link")


def answer_length(page, script):
    """The characters of the answer line: the sevens on the screen, less those of the question."""
    return sum(row.count("7") for row in page.rows()) - \
        sum(row.count("7") for row in native_final_screen(page.program, script))


@check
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
    expect_stream_rows(page, start + "7" * 260 + "{Enter}", "a pasted line")
    # And a reload feeds the pasted keys again together.
    reload(page.browser)
    expect_stream_rows(page, start + "7" * 260 + "{Enter}", "a pasted line, reloaded")


if __name__ == "__main__":
    sys.exit(check.main())
