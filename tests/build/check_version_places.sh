#!/usr/bin/env bash
# The version is written in cmake/version.cmake alone: every text that names it (the manual's
# --version and banner, the README's package name, HACKING's release steps) names that one.
# (The banner, --version and the changelog have tests of their own.) Usage:
# check_version_places.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: check_version_places.sh SOURCE_DIR}
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

version=$(sed -n 's/^set(SPROCKETMATIC_VERSION \(.*\))$/\1/p' "$source_dir/cmake/version.cmake")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "cmake/version.cmake: no version of three parts"
banner=v${version%.*}

# every_one FILE PATTERN WANTED: each match of the extended regular expression is WANTED, and
# there is at least one.
every_one() {
  local found
  found=$(grep -oE "$2" "$source_dir/$1" | sort -u || true)
  [ "$found" = "$3" ] || fail "$1: '${found//$'\n'/', '}' where cmake/version.cmake says '$3'"
}
every_one doc/sprocketmatic.1 'sprocketmatic [0-9]+\.[0-9]+\.[0-9]+' "sprocketmatic $version"
every_one doc/sprocketmatic.1 "banner's v[0-9]+\.[0-9]+" "banner's $banner"
every_one README.md 'sprocketmatic_[0-9.]+_amd64' "sprocketmatic_${version}_amd64"
every_one HACKING.md '"v[0-9]+\.[0-9]+" and a third part: [0-9.]+' \
  "\"$banner\" and a third part: $version"

finish "version places: each names $version"
