#!/usr/bin/env bash
# Out of memory in a tmux pane is a failure inside, not a wrong TERM. The test finds the lowest
# limit of address space (ulimit -v) at which the program starts on this machine, then runs it
# under a range of limits below that one: every run either starts, or ends with "internal error:"
# and status 70 with the terminal's modes restored, or cannot start at all (the loader, or the C++
# runtime that has no memory left to throw with); none says that the terminal type is unknown or
# runs without a screen. An unknown TERM under a limit that suffices is still said to be unknown.
# Skipped (status 77) where the program cannot run under a limit at all (a sanitizer build).
# Usage: test_out_of_memory_tmux.sh PROGRAM [KEY_ECHO]
set -euo pipefail

program=$(realpath "${1:?usage: test_out_of_memory_tmux.sh PROGRAM}")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"
# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

# The pane's wrapper runs this in place of the program: the limit applies to the program alone.
real_program=$program
program=$work/limited
cat >"$program" <<'EOF'
#!/bin/sh
ulimit -v "$LIMIT_KB" && exec "$REAL_PROGRAM" "$@"
EOF
chmod +x "$program"

unit_question="ENTER 'm' FOR"
skipped=77

# run_at LIMIT [TERM]: the program under that limit (KB) in a pane of its own; sets $outcome to
# started, internal, unstarted or "other: ...", and $said to its standard error.
run_at() {
  local limit=$1 type=${2:-xterm-256color}
  case=limit-$limit-$type
  start_in 80 25 "TERM=$type" "LIMIT_KB=$limit" "REAL_PROGRAM=$real_program"
  outcome="other: neither drawn nor ended"
  for _ in $(seq 100); do
    if [ -s "$dir/status" ]; then break; fi
    if shows "$unit_question"; then
      outcome=started
      break
    fi
    sleep 0.05
  done
  said=$(cat "$dir/stderr" 2>/dev/null || true)
  if [ -s "$dir/status" ]; then classify "$(cat "$dir/status")"; fi
  stop_server
}

classify() {  # classify STATUS: the outcome of a run that has ended
  local status=$1
  if [ "$status" = 70 ] && [[ $said == "internal error: "* ]] && [ "$(wc -l <<<"$said")" = 1 ]; then
    outcome=internal
  elif [ "$status" = 127 ]; then
    # The dynamic loader's own failure ("error while loading shared libraries", or just "out of
    # memory"): the program never ran.
    outcome=unstarted
  elif [ "$status" = 134 ] && [[ $said == "terminate called"* ]]; then
    outcome=unstarted
  else
    outcome="other: status $status"
  fi
  cmp -s "$dir/before" "$dir/after" || outcome="other: terminal modes not restored"
}

# --- the lowest limit at which the program starts ------------------------------------------------

low=1024 high=1048576
run_at "$high"
if [ "$outcome" != started ]; then
  echo "skipped: the program does not start under a limit of $high KB (a sanitizer build?)"
  exit $skipped
fi
while [ $((high - low)) -gt 4 ]; do
  middle=$(((low + high) / 2))
  run_at "$middle"
  if [ "$outcome" = started ]; then high=$middle; else low=$middle; fi
done
echo "the program starts under a limit of $high KB, not under $low KB"

# --- below it -------------------------------------------------------------------------------------

internal=0
unstarted=0
unstarted_in_a_row=0
for step in 4 8 16 $(seq 32 32 2048); do
  limit=$((high - step))
  run_at "$limit"
  case $outcome in
    internal)
      internal=$((internal + 1))
      unstarted_in_a_row=0
      ;;
    unstarted)
      unstarted=$((unstarted + 1))
      unstarted_in_a_row=$((unstarted_in_a_row + 1))
      ;;
    started) unstarted_in_a_row=0 ;;
    *)
      fail "at $limit KB: $outcome; standard error: $said"
      ;;
  esac
  if [[ $said == *"(TERM)"* ]]; then
    fail "at $limit KB: a known TERM taken for a wrong one: $said"
  fi
  # Where the loader itself fails, every lower limit fails alike.
  if [ $unstarted_in_a_row -ge 3 ]; then break; fi
done
echo "below it, down to $limit KB: $internal runs ended with an internal error (70)," \
  "$unstarted could not start"
if [ $internal -eq 0 ]; then
  fail "no limit gave the internal error of a program that started"
fi

# --- an unknown TERM, under a limit that suffices ------------------------------------------------

type=sprk-no-such-terminal
run_at $((high * 2)) "$type"
if [ "$outcome" != started ] ||
  [[ $said != *"terminal type '$type' (TERM) is not known here"* ]]; then
  fail "an unknown TERM under $((high * 2)) KB: $outcome; standard error: $said"
fi

finish "out of memory is an internal error, an unknown TERM is said so"
