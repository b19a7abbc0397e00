"""Steps of the page tests beyond loading and typing, in any engine: a reload as the racer's
browser does it, a paste, a scripted keyboard event."""
import json

from browser import wait_until_idle


def reload(browser):
    """Reloads the page and waits until the program waits for a key."""
    browser.reload()
    wait_until_idle(browser)


def paste(browser, text):
    """Pastes the text on the page, as the browser's Paste does, and waits for the program."""
    browser.evaluate(f"""(() => {{
        const data = new DataTransfer();
        data.setData('text/plain', {json.dumps(text)});
        // Not every engine takes the data from the event's init: it is the event's own.
        const event = new ClipboardEvent('paste', {{bubbles: true, cancelable: true}});
        Object.defineProperty(event, 'clipboardData', {{value: data}});
        window.dispatchEvent(event);
        return true;
    }})()""")
    wait_until_idle(browser)


def key_event(browser, init):
    """Dispatches a scripted keydown (init: the KeyboardEvent's fields); gives whether the page
    took it (prevented the browser's action), once the program waits again."""
    taken = browser.evaluate(f"""!window.dispatchEvent(new KeyboardEvent('keydown',
        Object.assign({{bubbles: true, cancelable: true}}, {json.dumps(init)})))""")
    wait_until_idle(browser)
    return taken
