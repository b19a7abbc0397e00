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
        """Sizes the window by the viewport wanted and the browser's frame around it, learnt from
        the last resize."""
        frame = getattr(self, "_frame", (0, 0))
        set_window(width + frame[0], height + frame[1])
        shown = self._viewport_once(width, height)
        if shown != (width, height):
            frame = (frame[0] + width - shown[0], frame[1] + height - shown[1])
            set_window(width + frame[0], height + frame[1])
            shown = self._viewport_once(width, height)
            if shown == (width, height):
                self._frame = frame
        return shown

    def _viewport_once(self, width, height, timeout=3):
        """The viewport once it is width x height, or once it has stopped changing short of that
        (a resize reaches the page a little later)."""
        deadline = time.monotonic() + timeout
        last, steady_since = None, time.monotonic()
        while True:
            shown = self.viewport()
            now = time.monotonic()
            if shown != last:
                last, steady_since = shown, now
            if shown == (width, height) or now - steady_since >= 0.3 or now >= deadline:
                return shown
            time.sleep(0.03)
