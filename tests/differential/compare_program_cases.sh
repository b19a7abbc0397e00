#!/usr/bin/env bash
# Runs the program's number work on the portable Extended (here, or on another machine under an
# emulator) and on the x86 hardware with the same cases and seed; the outputs must be byte for
# byte the same.
# Usage: compare_program_cases.sh PORTABLE HARDWARE CASES SEED
set -euo pipefail
portable=$1 hardware=$2 cases=$3 seed=$4
for program in "$portable" "$hardware"; do
  [ -x "$program" ] || { echo "FAIL: no program '$program' to run" >&2; exit 1; }
done
if cmp <("$portable" "$cases" "$seed") <("$hardware" "$cases" "$seed"); then
  echo "program cases: $cases cases (seed $seed), 0 mismatches"
else
  echo "program cases: mismatches; the first differing lines:"
  diff <("$portable" "$cases" "$seed") <("$hardware" "$cases" "$seed") | head -20
  exit 1
fi
