#!/usr/bin/env bash
# `make install DESTDIR=<scratch> PREFIX=/usr` puts exactly the program, its manual, the README,
# the desktop entry and the bash completion in place, the installed program runs and its manual renders; `make uninstall`
# takes all of it away again. Run from the top of the tree (CI does).
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
# shellcheck source=installed_program.sh
source "$(dirname "$0")/installed_program.sh"

make install DESTDIR="$root" PREFIX=/usr >/dev/null
expected="usr/bin/sprocketmatic
usr/share/applications/sprocketmatic.desktop
usr/share/bash-completion/completions/sprocketmatic
usr/share/doc/sprocketmatic/README.md
usr/share/man/man1/sprocketmatic.1"
found=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] || fail "installed files:"$'\n'"$found"
check_installed_program "$root/usr/bin/sprocketmatic" "$root/usr/share/man/man1/sprocketmatic.1"
check_installed_completion "$root/usr/share/bash-completion/completions/sprocketmatic"
grep -qx "Terminal=true" "$root/usr/share/applications/sprocketmatic.desktop" ||
  fail "the desktop entry does not start a terminal"

make uninstall DESTDIR="$root" >/dev/null
left=$(cd "$root" && find . -type f -o -type l)
[ -z "$left" ] || fail "left after make uninstall: $left"

finish "install: 5 files in place, program and manual work, uninstall clean"
