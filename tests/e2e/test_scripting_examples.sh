#!/usr/bin/env bash
# The README's "Scripting" and "Data out" examples, taken from the README itself and run with the
# built program first on PATH: the pipeline prints the solved top speed, the second one writes both
# tables; the data subcommands write the ratio chart as CSV, print the solved setup and draw the
# speed table, which is the picture the README shows.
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

# The fenced blocks of a section, one file each: PREFIX1.sh, PREFIX2.sh ...
extract() {
  awk -v dir="$work" -v section="## $1" -v prefix="$2" '
    /^## / { inside = ($0 == section) }
    inside && /^```/ {
      if (open) { close(file); open = 0 } else { file = dir "/" prefix (++n) ".sh"; open = 1 }
      next
    }
    inside && open { print > file }
  ' "$readme"
}
extract "Scripting" example
[ -f "$work/example1.sh" ] && [ -f "$work/example2.sh" ] ||
  fail "two examples in the README's Scripting section"
extract "Data out" data
[ -f "$work/data1.sh" ] || fail "an example in the README's Data out section"

cd "$work"
solved=$(PATH="$work/bin:$PATH" bash example1.sh) || fail "the first example: status $?"
[ "$solved" = "48" ] || fail "the first example prints '$solved', not 48"

PATH="$work/bin:$PATH" bash example2.sh || fail "the second example: status $?"
[ "$(wc -l <gearing.txt)" -eq 50 ] || fail "gearing.txt has $(wc -l <gearing.txt) lines, not 50"
grep -q "Engine speed displayed is RPM times ten" gearing.txt || fail "no speed table"
grep -q "^  80    756   806" gearing.txt || fail "the speed table's 80-teeth row"
grep -q "^                            GEAR RATIO$" gearing.txt || fail "no ratio chart"
grep -q "^  10   7.50  7.60" gearing.txt || fail "the ratio chart's 10-teeth row"

solved=$(PATH="$work/bin:$PATH" bash data1.sh 2>/dev/null) || fail "the Data out example: status $?"
grep -q '^10,7.50,7.60,7.70,7.80,7.90,8.00,8.10,8.20,8.30,8.40,8.50,8.60$' chart.csv ||
  fail "chart.csv lacks the 10-teeth row"
[ "$(head -1 chart.csv | cut -d, -f1-3)" = "driver_teeth,gear_ratio_at_75_driven_teeth,gear_ratio_at_76_driven_teeth" ] ||
  fail "chart.csv's header: $(head -1 chart.csv)"
grep -q "^top_speed  *48  mph  *calculated$" <<<"$solved" || fail "the solve example: $solved"
grep -q "<text [^>]*>peak 12000 rpm</text>" speed-table.svg || fail "speed-table.svg has no peak rpm"
# The picture the README shows is the one the example draws.
cmp -s speed-table.svg "$(dirname "$readme")/doc/speed-table.svg" ||
  fail "the README's picture is not the example's speed-table.svg"

finish "the README's scripting and data examples work"
