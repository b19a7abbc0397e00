#!/usr/bin/env bash
# The whole program on 8 MB of scripted input: keys that the menu ignores (no redraw), then Esc.
# Measures reading and decoding standard input in blocks. Usage: stream_input.sh PROGRAM
set -euo pipefail
bin=${1:?usage: stream_input.sh PROGRAM}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
head -c $((8 << 20)) < <(yes $'\033[A' | tr -d '\n') >"$input"
printf '\033' >>"$input"
start=$(date +%s.%N)
"$bin" <"$input" >/dev/null
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" 'BEGIN { printf "8 MiB of cursor keys through stream input: %.3f s (%.1f MiB/s)\n", e - s, 8 / (e - s) }'
