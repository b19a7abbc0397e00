"""The page's keys and states, in any engine: Ctrl and Alt letters by the key's place whatever the
layout, what the end leaves (no touch keys, no cursor), the typing box out of the way, and the
cursor's blink in steps rather than an animation."""
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_harness import expect_rows, test  # noqa: E402
from page_steps import key_event  # noqa: E402


@test
def ctrl_c_breaks_on_a_cyrillic_layout(page):
    page.load()
    page.type("i{Enter}41")
    # The key C of a Russian layout types 'с' (Cyrillic es).
    key_event(page.browser, {"key": "\u0441", "code": "KeyC", "ctrlKey": True})
    expect_rows(page, "i{Enter}41{Ctrl+C}", "Ctrl+C on a Cyrillic layout")
    # Characters still come from what the key types.
    page.load()
    page.type("i{Enter}4")
    key_event(page.browser, {"key": "é", "code": "Digit2"})
    expect_rows(page, "i{Enter}4é", "é from its key")


@test
def option_a_on_a_mac_is_alt_a(page):
    page.load()
    page.type("i{Enter}4")
    bells = page.browser.evaluate("SprocketPage.stats.bells")
    # Option+A on a Mac types 'å': the program receives Alt+A, a key of no character, which the
    # line refuses with the bell instead of taking a character.
    key_event(page.browser, {"key": "å", "code": "KeyA", "altKey": True})
    expect_rows(page, "i{Enter}4", "Option+A")
    assert page.browser.evaluate("SprocketPage.stats.bells") == bells + 1, "Alt+A was not refused"
    # AltGr (Ctrl and Alt together) still types its character.
    key_event(page.browser, {"key": "é", "code": "KeyE", "ctrlKey": True, "altKey": True})
    expect_rows(page, "i{Enter}4é", "AltGr+E")


@test
def the_end_leaves_no_keys_and_no_cursor(page):
    for script, last in (("i{Enter}{Esc}", ""), ("i{Enter}4{Ctrl+C}", "x")):
        page.load()
        page.type(script)
        page.type(last)
        state = page.browser.evaluate("""({cursor: document.querySelector('#screen .cur') !== null,
            keys: document.querySelectorAll('#touch button').length,
            row: SprocketPage.touchKeys})""")
        assert state == {"cursor": False, "keys": 0, "row": "ended"}, f"{script}: {state}"


@test
def the_typing_box_is_out_of_the_way(page):
    page.load()
    box = page.browser.evaluate("""(() => {
        const t = document.getElementById('typing');
        return {tabIndex: t.tabIndex, font: parseFloat(getComputedStyle(t).fontSize)};
    })()""")
    assert box["tabIndex"] == -1, f"the hidden typing box is in the tab order: {box}"
    assert box["font"] >= 16, f"a phone zooms in on a box under 16 px: {box}"


@test
def the_cursor_blinks_in_steps(page):
    page.load()
    page.type("i{Enter}4")
    # No animation restyles the grid every frame; one class is switched at each step.
    assert page.browser.evaluate("document.getAnimations().length") == 0, "an animation runs"
    seen = set()
    deadline = time.monotonic() + 5  # a few steps of the blink, even on a loaded machine
    while time.monotonic() < deadline and len(seen) < 2:
        seen.add(page.browser.evaluate(
            "document.getElementById('screen').classList.contains('blink-off')"))
        time.sleep(0.05)
    assert seen == {True, False}, f"the cursor does not blink: {seen}"
    # At the menu nothing blinks: the grid stays as it is.
    page.type("{Enter}")
    blinking = "document.getElementById('screen').classList.contains('blink-off')"
    assert not page.browser.evaluate(blinking), "a blink step at the menu"
    assert page.browser.evaluate("document.getAnimations().length") == 0

