#!/usr/bin/env bash
# The long run of the differential tests: Extended against the x87 hardware on millions of cases.
# Usage: bench/differential.sh PROGRAM (the program's path; the tests live beside it)
set -euo pipefail
build=$(dirname "$1")
here=$(cd "$(dirname "$0")" && pwd)
tests=$build/tests/differential
if [ ! -x "$tests/differential_tests" ]; then
  echo "differential: not built here (it needs the x87 80-bit long double of x86-64)"
  exit 0
fi
DIFFERENTIAL_CASES=${DIFFERENTIAL_CASES:-10000000} "$tests/differential_tests" | grep mismatches
bash "$here/../tests/differential/compare_program_cases.sh" "$tests/program_cases_portable" \
  "$tests/program_cases_hardware" "${PROGRAM_CASES:-1000000}" 7
