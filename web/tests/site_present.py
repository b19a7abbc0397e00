#!/usr/bin/env python3
"""The site and its test build are there, each with every file a phone needs: what the browser's
tests need first (`make web` builds both).

Usage: site_present.py BUILD/web BUILD/web-test
"""
import sys
from pathlib import Path

FILES = ["index.html", "page.js", "style.css", "sprocketmatic.js", "sw.js",
         "manifest.webmanifest", "icon-192.png", "icon-512.png"]


def main():
    missing = [str(Path(site) / name) for site in sys.argv[1:3] for name in FILES
               if not (Path(site) / name).is_file() or (Path(site) / name).stat().st_size == 0]
    for path in missing:
        print(f"{path} is missing: build the site with `make web`")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
