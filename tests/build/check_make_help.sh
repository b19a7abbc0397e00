#!/usr/bin/env bash
# `make help` names every target of the Makefile (its .PHONY lines), each on one line with what it
# does. Usage: check_make_help.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: check_make_help.sh SOURCE_DIR}
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

help=$(env -u MAKEFLAGS -u MAKELEVEL make --no-print-directory -s -C "$source_dir" help)
targets=$(sed -n 's/^\.PHONY://p' "$source_dir/Makefile" | tr ' ' '\n' | sed '/^$/d' | sort -u)
for target in $targets; do
  [ "$(grep -c "^$target  *[^ ]" <<<"$help")" = 1 ] || fail "make help: no one line for $target"
done
listed=$(awk '{print $1}' <<<"$help" | sort)
[ "$listed" = "$(sort <<<"$targets")" ] || fail "make help lists what is no target: $listed"

finish "make help: $(wc -l <<<"$targets") targets, one line each"
