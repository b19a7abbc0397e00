#!/usr/bin/env bash
# `make install DESTDIR=<scratch> PREFIX=/usr` puts exactly the program, its manual, the README and
# the desktop entry in place, the installed program runs and its manual renders; `make uninstall`
# takes all of it away again. Run from the top of the tree (CI does).
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

make install DESTDIR="$root" PREFIX=/usr >/dev/null
expected="usr/bin/sprocketmatic
usr/share/applications/sprocketmatic.desktop
usr/share/doc/sprocketmatic/README.md
usr/share/man/man1/sprocketmatic.1"
found=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] || fail "installed files:"$'\n'"$found"
[ -x "$root/usr/bin/sprocketmatic" ] || fail "the program is not executable"

[ "$("$root/usr/bin/sprocketmatic" --version)" = "sprocketmatic 1.1.0" ] || fail "--version"
screen=$(printf 'i\r4 10\r5 80\r3 33.5\r2 12000\r6\033' | "$root/usr/bin/sprocketmatic")
grep -q "TOP KART SPEED =  48 mph" <<<"$screen" || fail "stream run: $screen"
rendered=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/sprocketmatic.1" 2>&1) ||
  fail "man -l of the installed page"
grep -q "^STREAM MODE$" <<<"$rendered" || fail "the installed page renders: $rendered"
grep -qx "Terminal=true" "$root/usr/share/applications/sprocketmatic.desktop" ||
  fail "the desktop entry does not start a terminal"

make uninstall DESTDIR="$root" >/dev/null
left=$(cd "$root" && find . -type f -o -type l)
[ -z "$left" ] || fail "left after make uninstall: $left"

finish "install: 4 files in place, program and manual work, uninstall clean"
