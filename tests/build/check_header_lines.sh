#!/usr/bin/env bash
# Every header of the tree starts with a comment line that says what it holds, above its
# #pragma once. Usage: check_header_lines.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: check_header_lines.sh SOURCE_DIR}
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

count=0
while IFS= read -r header; do
  first=$(head -n 1 "$source_dir/$header")
  case $first in
    "// "?*) ;;
    *) fail "$header: the first line is '$first', not a comment saying what the header holds" ;;
  esac
  count=$((count + 1))
done < <(cd "$source_dir" && find . -mindepth 1 \( -name 'build*' -o -name '.*' \) -prune -o -type f \
           \( -name '*.h' -o -name '*.h.in' \) -print | sed 's|^\./||' | sort)
[ "$count" -gt 0 ] || fail "no headers found in $source_dir"

finish "header lines: $count headers, each starting with what it holds"
