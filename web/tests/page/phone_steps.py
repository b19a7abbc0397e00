"""Chromium's phone steps, through its DevTools protocol: a phone's window with touch, back to the
desktop, a tap on a touch key, and the taps of a key script."""
from browser import parse_keys, wait_until_idle


def on_a_phone(browser, width, height):
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def off_the_phone(browser):
    browser.call("Emulation.clearDeviceMetricsOverride")
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": False})


SETTLED = "!document.getElementById('touch').classList.contains('settling')"


def key_centre(browser, key):
    """The centre of the touch key that sends `key` ('keyboard' for the phone keyboard key)."""
    selector = "[data-keyboard]" if key == "keyboard" else f"[data-key='{key}']"
    box = browser.evaluate(f"""(() => {{
        const button = document.querySelector("#touch {selector}");
        if (!button) return null;
        const r = button.getBoundingClientRect();
        return {{x: r.x + r.width / 2, y: r.y + r.height / 2}};
    }})()""")
    assert box is not None, f"no touch key for {key!r} in state " + \
        browser.evaluate("SprocketPage.touchKeys")
    return box


def touch_at(browser, point):
    """A finger's tap at the point, at once."""
    browser.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
    browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def tap(browser, key):
    """Taps the touch key that sends `key` ('keyboard' for the phone keyboard key) once its row
    takes taps (a row that has just changed takes none for a moment), and waits until the program
    waits for the next."""
    browser.wait_for(SETTLED, what="the touch keys to take taps")
    touch_at(browser, key_centre(browser, key))
    wait_until_idle(browser)


def tap_keys(browser, script):
    """Taps the touch keys of a key script one after another, as tap() does."""
    for key in parse_keys(script):
        tap(browser, {"Esc": "Escape"}.get(key, key))
