#!/usr/bin/env bash
# The page in headless Chromium: the shipped site's download, and on its test build load to first
# frame, key to frame, CPU at the menu, a replay of 10,000 keys, a key's cost past 9,000 keys.
# Needs the site and its test build (`make web`, which `make bench` runs first).
# Usage: browser_page.sh PROGRAM
set -euo pipefail
build="$(dirname "$(realpath "${1:?usage: browser_page.sh PROGRAM}")")"
exec /usr/bin/python3 "$(dirname "$0")/browser_page.py" "$build/web" "$build/web-test"
