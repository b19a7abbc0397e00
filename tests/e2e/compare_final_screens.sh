#!/usr/bin/env bash
# The same keys give the same final screen, byte for byte, on two builds of the program (another
# machine's build under an emulator, and this machine's): entries, the solver for each missing
# value, both tables and the main screen, in both unit systems, with racing values, odd decimals
# and extremes that overflow a single.
# Usage: compare_final_screens.sh PROGRAM OTHER_PROGRAM
set -u
program=${1:?usage: compare_final_screens.sh PROGRAM OTHER_PROGRAM}
other=${2:-}
if [ ! -x "$other" ]; then
  echo "FAIL: no program to compare with ('$other'); give the host build's sprocketmatic" >&2
  exit 1
fi
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Five inputs per line, in menu order: speed, rpm, circumference, driver teeth, driven teeth.
VALUE_SETS=(
  "97 13800 860 10 82"
  "62.5 14250 33.5 11 79"
  "131.7 17777.7 1043.9 9.5 87.25"
  "1E-30 3E38 1 1E-30 3E38"
  "-80 -12000 940 -12 71"
  "0.1 0.2 0.3 0.7 0.9"
  "3.4028235E38 1.4E-45 2 3 5"
)

scripts=()
for set in "${VALUE_SETS[@]}"; do
  read -r -a values <<<"$set"
  for units in m i; do
    for missing in 1 2 3 4 5; do
      keys="$units\\r"
      for field in 1 2 3 4 5; do
        [ "$field" -eq "$missing" ] && continue
        keys+="$field${values[field - 1]}\\r"
      done
      keys+="6"
      # End on the main screen after solving, on the speed table, and on the ratio chart.
      scripts+=("$keys" "$keys 7" "$keys 8")
    done
  done
done
# A solve that overflows a single, entries cleared again, an answer that is not a number.
scripts+=("m\\r11E-30\\r2300\\r3100\\r41E-30\\r53E38\\r6"
  "i\\r1100\\r413\\r580\\r4\\r 7 8"
  "m\\r4abc\\r12\\r5 1e2\\r8")

failures=0
for keys in "${scripts[@]}"; do
  printf "$keys" | timeout 60 "$program" >"$TMP/mine"
  printf "$keys" | timeout 60 "$other" >"$TMP/other"
  if ! cmp -s "$TMP/mine" "$TMP/other"; then
    echo "FAIL: keys '$keys' give different final screens:" >&2
    diff "$TMP/mine" "$TMP/other" | head -10 >&2
    failures=$((failures + 1))
  fi
  [ -s "$TMP/mine" ] || { echo "FAIL: keys '$keys' gave no final screen" >&2; failures=$((failures + 1)); }
done

if [ "$failures" -ne 0 ]; then
  echo "$failures of ${#scripts[@]} key scripts differ" >&2
  exit 1
fi
echo "final screens: ${#scripts[@]} key scripts, all byte-identical"
