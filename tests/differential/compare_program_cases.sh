#!/usr/bin/env bash
# Runs the program's number work on the portable Extended (here, or on another machine under an
# emulator) and on the x86 hardware with the same cases and seed; both must succeed and their
# outputs must be byte for byte the same.
# Usage: compare_program_cases.sh PORTABLE HARDWARE CASES SEED
set -uo pipefail
portable=$1 hardware=$2 cases=$3 seed=$4
for program in "$portable" "$hardware"; do
  [ -x "$program" ] || { echo "FAIL: no program '$program' to run" >&2; exit 1; }
done
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkfifo "$TMP/portable" "$TMP/hardware"
"$portable" "$cases" "$seed" >"$TMP/portable" &
portable_pid=$!
"$hardware" "$cases" "$seed" >"$TMP/hardware" &
hardware_pid=$!
cmp "$TMP/portable" "$TMP/hardware"
same=$?
wait "$portable_pid"
portable_status=$?
wait "$hardware_pid"
hardware_status=$?
if [ "$same" -ne 0 ]; then
  echo "program cases: mismatches; the first differing lines:"
  diff <("$portable" "$cases" "$seed") <("$hardware" "$cases" "$seed") | head -20
  exit 1
fi
if [ "$portable_status" -ne 0 ] || [ "$hardware_status" -ne 0 ]; then
  echo "FAIL: exit status $portable_status (portable), $hardware_status (hardware)" >&2
  exit 1
fi
echo "program cases: $cases cases (seed $seed), 0 mismatches"
