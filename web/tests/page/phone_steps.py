"""Chromium's phone steps, through its DevTools protocol: a phone's window with touch, back to the
desktop, and a tap on a touch key."""
from browser import wait_until_idle


def on_a_phone(browser, width, height):
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def off_the_phone(browser):
    browser.call("Emulation.clearDeviceMetricsOverride")
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": False})


def tap(browser, key):
    """Taps the touch key that sends `key` ('keyboard' for the phone keyboard key), and waits until
    the program waits for the next."""
    selector = "[data-keyboard]" if key == "keyboard" else f"[data-key='{key}']"
    box = browser.evaluate(f"""(() => {{
        const button = document.querySelector("#touch {selector}");
        if (!button) return null;
        const r = button.getBoundingClientRect();
        return {{x: r.x + r.width / 2, y: r.y + r.height / 2}};
    }})()""")
    assert box is not None, f"no touch key for {key!r} in state " + \
        browser.evaluate("SprocketPage.touchKeys")
    browser.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [box]})
    browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    wait_until_idle(browser)
