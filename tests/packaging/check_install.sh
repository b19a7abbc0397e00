#!/usr/bin/env bash
# `make install DESTDIR=<scratch> PREFIX=/usr` puts exactly the program (stripped), its manual, the
# README and every picture it shows, the desktop entry and the bash completion in place, the
# installed program runs, its manual renders and its completion loads; `make uninstall` takes all of it away again, with the
# folders the install created, and leaves a folder that was there before. Run from the top of the
# tree (CI does).
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
# shellcheck source=installed_program.sh
source "$(dirname "$0")/installed_program.sh"

# A folder of the install that is there already, empty, as on many systems.
mkdir -p "$root/usr/share/applications"
make install DESTDIR="$root" PREFIX=/usr >/dev/null
expected="usr/bin/sprocketmatic
usr/share/applications/sprocketmatic.desktop
usr/share/bash-completion/completions/sprocketmatic
usr/share/doc/sprocketmatic/README.md
usr/share/doc/sprocketmatic/doc/speed-table.svg
usr/share/man/man1/sprocketmatic.1"
found=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] || fail "installed files:"$'\n'"$found"
check_installed_program "$root/usr/bin/sprocketmatic" "$root/usr/share/man/man1/sprocketmatic.1"
# The README's pictures are where its links say, beside it.
docs=$root/usr/share/doc/sprocketmatic
while read -r picture; do
  [ -f "$docs/$picture" ] || fail "the installed README shows $picture, which is not installed"
done < <(grep -o '!\[[^]]*\]([^)]*)' "$docs/README.md" | sed 's/.*(\(.*\))/\1/')
check_installed_completion "$root/usr/share/bash-completion/completions/sprocketmatic"
readelf --section-headers "$root/usr/bin/sprocketmatic" | grep -q '\.symtab\|\.debug_' &&
  fail "the installed program is not stripped"
grep -qx "Terminal=true" "$root/usr/share/applications/sprocketmatic.desktop" ||
  fail "the desktop entry does not start a terminal"

make uninstall DESTDIR="$root" >/dev/null
left=$(cd "$root" && find . -type f -o -type l)
[ -z "$left" ] || fail "left after make uninstall: $left"
folders=$(cd "$root" && find . -mindepth 1 -type d | sort | tr '\n' ' ')
[ "$folders" = "./usr ./usr/share ./usr/share/applications " ] ||
  fail "folders after make uninstall (the install's own should be gone): $folders"

finish "install: 6 files in place, stripped, program, manual and completion work, uninstall clean"
