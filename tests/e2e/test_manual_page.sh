#!/usr/bin/env bash
# The manual page: mandoc's lint finds nothing above style level, and man renders it in 80 columns
# without a warning, every line fitting, every section there.
# Usage: test_manual_page.sh [PROGRAM [KEY_ECHO]] (the page is found beside this script's tree)
set -u
page=$(cd "$(dirname "$0")/../.." && pwd)/doc/sprocketmatic.1
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

lint=$(mandoc -Tlint -W warning "$page" 2>&1) || fail "mandoc -Tlint: status $?"
[ -z "$lint" ] || fail "mandoc -Tlint: $lint"

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" >"$out" 2>"$err" ||
  fail "man -l: status $?"
[ -s "$err" ] && fail "man -l warns: $(cat "$err")"
widest=$(LC_ALL=C.UTF-8 wc -L <"$out")
[ "$widest" -le 80 ] || fail "man -l: a line of $widest columns"
LC_ALL=C grep -q $'\x08\|\x1b' "$out" && fail "man -l: overstrike or escape bytes in plain output"
for section in NAME SYNOPSIS DESCRIPTION "DATA OUT" "STREAM MODE" "THE TERMINAL" "THE BROWSER PAGE" \
    ENVIRONMENT FILES "EXIT STATUS" EXAMPLES DIAGNOSTICS; do
  grep -q "^$section\$" "$out" || fail "no section $section"
done
for subsection in "The unit question" "Menu keys" "Entering values" "The solver" "The tables" \
    "Numbers on the screen" "Editing an answer" "Window and characters" "Terminal types" \
    "Keys on a terminal"; do
  grep -q "^   $subsection\$" "$out" || fail "no subsection $subsection"
done

finish "manual page: lint and rendering clean"
