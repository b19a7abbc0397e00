#!/usr/bin/env bash
# The page in headless Chromium: download size, load to first frame, key to frame, CPU at the
# menu. Needs the site (`make web`, which `make bench` runs first). Usage: browser_page.sh PROGRAM
set -euo pipefail
site="$(dirname "$(realpath "${1:?usage: browser_page.sh PROGRAM}")")/web"
exec /usr/bin/python3 "$(dirname "$0")/browser_page.py" "$site"
