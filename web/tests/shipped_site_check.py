#!/usr/bin/env python3
"""The shipped site holds none of the tests' hooks: every name the hooks add to the page (their
properties on SprocketPage, their globals, their figures) and what the test build alone writes
(the large print's data-at, the touch keys' data-key and data-keyboard, the settling row's class)
is in the site's test build's script and in no file of the shipped site.

Usage: shipped_site_check.py BUILD/web BUILD/web-test
"""
import re
import sys
from pathlib import Path

# What web/tests/page/hooks/ puts on the page, and what the test build alone (TEST_BUILD) does.
HOOK_NAMES = ["idle", "stats", "touchKeys", "PageKeyText", "bells", "keyToFrame", "keyToPaint",
              "sprocket-first-frame", "data-at", "data-key", "data-keyboard", "settling"]
# The ways a script writes an attribute data-NAME: by its name, or as dataset.NAME, ["NAME"].
DATASET = r"(?<![\w-])dataset\s*(?:\.\s*{0}(?![\w$])|\[\s*(['\"`]){0}\1\s*\])"


def found(name, text):
    if re.search(rf"(?<![\w-]){name}(?![\w-])", text):
        return True
    return name.startswith("data-") and re.search(DATASET.format(name[5:]), text) is not None


def names_in(text):
    return {name for name in HOOK_NAMES if found(name, text)}


def main():
    site, test_site = map(Path, sys.argv[1:3])
    missing = set(HOOK_NAMES) - names_in((test_site / "page.js").read_text())
    if missing:
        print(f"the test build's page.js lacks the hooks {sorted(missing)}: is this list stale?")
        return 1
    failed = False
    for path in sorted(p for p in site.iterdir() if p.suffix in (".js", ".html")):
        found = names_in(path.read_text(errors="replace"))
        if found:
            print(f"{path} holds the tests' hooks {sorted(found)}")
            failed = True
    if not failed:
        print(f"{site}: none of the tests' hooks")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
