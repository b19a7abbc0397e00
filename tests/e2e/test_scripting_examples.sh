#!/usr/bin/env bash
# The README's "Scripting" examples, taken from the README itself and run with the built program
# first on PATH: the pipeline prints the solved top speed, and the second one writes both tables.
# Usage: test_scripting_examples.sh PROGRAM [KEY_ECHO]
set -euo pipefail
program=$(realpath "${1:?usage: test_scripting_examples.sh PROGRAM}")
readme=$(cd "$(dirname "$0")/../.." && pwd)/README.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$program" "$work/bin/sprocketmatic"
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

# The fenced blocks of the section, one file each.
awk -v dir="$work" '
  /^## / { inside = ($0 == "## Scripting") }
  inside && /^```/ {
    if (open) { close(file); open = 0 } else { file = dir "/example" ++n ".sh"; open = 1 }
    next
  }
  inside && open { print > file }
' "$readme"
[ -f "$work/example1.sh" ] && [ -f "$work/example2.sh" ] ||
  fail "two examples in the README's Scripting section"

cd "$work"
solved=$(PATH="$work/bin:$PATH" bash example1.sh) || fail "the first example: status $?"
[ "$solved" = "48" ] || fail "the first example prints '$solved', not 48"

PATH="$work/bin:$PATH" bash example2.sh || fail "the second example: status $?"
[ "$(wc -l <gearing.txt)" -eq 50 ] || fail "gearing.txt has $(wc -l <gearing.txt) lines, not 50"
grep -q "Engine speed displayed is RPM times ten" gearing.txt || fail "no speed table"
grep -q "^  80    756   806" gearing.txt || fail "the speed table's 80-teeth row"
grep -q "^                            GEAR RATIO$" gearing.txt || fail "no ratio chart"
grep -q "^  10   7.50  7.60" gearing.txt || fail "the ratio chart's 10-teeth row"

finish "the README's scripting examples work"
