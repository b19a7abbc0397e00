"""The browsers the page is tested in, each behind the same Driver interface (driver.py)."""
from .driver import KeyPress  # noqa: F401 - for the tests

ENGINES = ("chromium", "firefox", "webkit")


def open_browser(engine, width=1280, height=800):
    """A fresh browser of the engine with one page, its viewport about width x height."""
    if engine == "chromium":
        from .chromium import ChromiumDriver as driver
    elif engine == "firefox":
        from .firefox import FirefoxDriver as driver
    elif engine == "webkit":
        from .webkit import WebKitDriver as driver
    else:
        raise ValueError(f"no such engine: {engine} (one of {', '.join(ENGINES)})")
    return driver(width, height)
