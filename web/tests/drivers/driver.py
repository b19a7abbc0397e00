"""What the page's tests ask of a browser, whichever engine runs it: open a page, evaluate script,
wait for a condition, press keys as a keyboard does, size the window, take a screenshot, and hand
over what went to the console as an error. Each engine's driver implements the abstract methods."""
import collections
import time

# One key press: its DOM key and code, Windows key code (for the DevTools protocol), and the
# modifiers held down with it.
KeyPress = collections.namedtuple("KeyPress", "key code key_code ctrl alt")


class Driver:
    engine = ""
    # Console errors reach the driver only through a script the page loads first (see
    # console_hook.js): the site's server must put this into every HTML page it serves.
    page_hook = None

    def navigate(self, url):
        """Opens url in the page and waits until it has loaded."""
        raise NotImplementedError

    def reload(self):
        raise NotImplementedError

    def evaluate(self, expression):
        """The value of a script expression in the page, as JSON would carry it; a promise is
        waited for."""
        raise NotImplementedError

    def press(self, keys):
        """Presses and releases each KeyPress in turn, holding its modifiers around it."""
        raise NotImplementedError

    def window_size(self, width, height):
        """Resizes the window so that the page's viewport is width x height CSS px, as far as the
        engine's window can go; returns the viewport's size then."""
        raise NotImplementedError

    def screenshot(self, path):
        """The viewport as a PNG file."""
        raise NotImplementedError

    def console_errors(self):
        """The errors logged since the last call: uncaught exceptions, console.error, failed
        loads."""
        raise NotImplementedError

    def close(self):
        """Ends the browser and every process it started, and removes its profile."""
        raise NotImplementedError

    def wait_for(self, expression, timeout=30, what=None):
        """Until the expression (or the promise it gives) is true."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.02)
        raise AssertionError(f"{self.engine}: timed out waiting for {what or expression}")

    def viewport(self):
        return tuple(self.evaluate("[innerWidth, innerHeight]"))

    def _resize_by_window(self, width, height, set_window):
        """Sizes the window, then corrects it by the browser's frame around the viewport."""
        set_window(width, height)
        shown = self._settled_viewport()
        if shown != (width, height):
            set_window(2 * width - shown[0], 2 * height - shown[1])
            shown = self._settled_viewport()
        return shown

    def _settled_viewport(self, timeout=3):
        """The viewport's size once it has stopped changing (a resize reaches the page later)."""
        deadline = time.monotonic() + timeout
        last = self.viewport()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            shown = self.viewport()
            if shown == last:
                return shown
            last = shown
        return last
