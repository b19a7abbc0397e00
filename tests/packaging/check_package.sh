#!/usr/bin/env bash
# The Debian package: installed with dpkg into a scratch root of its own (the machine's packages
# stay as they are), it runs --version, a stream-mode run and a data subcommand from the installed
# path, its bash completion is where bash-completion finds it, and dpkg removes it without a
# trace. Its dependencies must be ones this machine has, and it recommends bash-completion. Usage: check_package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "${1:?usage: check_package.sh PACKAGE.deb}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
# shellcheck source=installed_program.sh
source "$(dirname "$0")/installed_program.sh"

# Computed from the binary, so at least the C and C++ runtimes and ncurses.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libncursesw6 libtinfo6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
for package in $(sed 's/([^)]*)//g; s/,/ /g' <<<"$depends"); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    fail "dependency $package is not installed here"
done

# The installed completion loads only where bash-completion is: the package recommends it.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "\bbash-completion\b" <<<"$recommends" || fail "Recommends lacks bash-completion: $recommends"

# An empty dpkg database: the scratch root has none of the dependencies, which are checked above.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# Minimal images tell dpkg to leave manuals and documentation out; this install takes every file.
dpkg_root=(dpkg --root="$root" --log=/dev/null --force-depends --force-script-chrootless
  --path-include='/usr/share/man/*' --path-include='/usr/share/doc/*')
# dpkg names each dependency it does not find in the scratch root: expected, so kept out of sight.
"${dpkg_root[@]}" -i "$deb" >"$root/dpkg.log" 2>&1 || { cat "$root/dpkg.log" >&2; exit 1; }
check_installed_program "$root/usr/bin/sprocketmatic" "$root/usr/share/man/man1/sprocketmatic.1.gz"
check_installed_completion "$root/usr/share/bash-completion/completions/sprocketmatic"

"${dpkg_root[@]}" --purge sprocketmatic >/dev/null
left=$(cd "$root" && find usr -type f 2>/dev/null || true)
[ -z "$left" ] || fail "left after dpkg --purge: $left"
dpkg-query --admindir="$root/var/lib/dpkg" -W sprocketmatic >/dev/null 2>&1 &&
  fail "dpkg still lists the package"

finish "package: installs, runs and is removed cleanly ($depends)"
