#!/usr/bin/env bash
# Out of memory at every limit of address space (ulimit -v) from the lowest at which the program's
# own code runs: each run either does its whole work or ends with status 70, one line starting
# "internal error: " and the terminal's modes as they were. Every mode: --help, --version, a
# refused argument, a data subcommand, stream mode, and in a tmux pane curses with and without an
# alternate screen (xterm-256color, vt100), raw keys (TERM=dumb) and an unknown TERM drawn as a
# basic terminal. Below that limit only the dynamic loader fails (status 127).
# The lowest limit depends on the machine's libraries, so it is found by bisection at run time. A
# limit counts whole pages, so steps of one page cover every limit; a mode's sweep goes on until
# it has done its work at 64 limits in a row (256 KiB), well past the last failure seen.
# An unknown TERM under a limit that suffices is still said to be unknown; a known one never is.
# Skipped (status 77) where the program cannot run under a limit at all (a sanitizer build).
# Usage: test_out_of_memory_tmux.sh PROGRAM [KEY_ECHO]
# shellcheck disable=SC2317 # a mode's run is a function that sweep calls by the name it is given
set -euo pipefail

program=$(realpath "${1:?usage: test_out_of_memory_tmux.sh PROGRAM}")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"
# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

real_program=$program
# The pane's wrapper runs this in place of the program: the limit applies to the program alone.
limited=$work/limited
cat >"$limited" <<'EOF'
#!/bin/sh
ulimit -v "$LIMIT_KB" && exec "$REAL_PROGRAM" "$@"
EOF
chmod +x "$limited"

skipped=77
page_kb=$(($(getconf PAGESIZE) / 1024))
enough_in_a_row=64
highest=$((1024 * 1024)) # KiB: where the bisection starts, a limit under which everything runs
most_swept=8192          # KiB above the lowest limit: a sweep that needs more fails
most_failures=10         # a mode's failures reported before its sweep stops
keys='i\r4 10\r5 80\r3 33.5\r2 12000\r67' # the worked example to the speed table
unknown_type=sprk-no-such-terminal
# shellcheck disable=SC2059 # the keys are a printf format on purpose
printf "$keys" >"$work/keys"

# --- runs without a terminal ---------------------------------------------------------------------

# direct LIMIT NAME: the program under that limit, as mode NAME runs it, without a terminal; its
# status, standard output and standard error in $work/NAME.{status,out,err}.
direct() {
  local limit=$1 name=$2 status=0
  local -a arguments=()
  local input=/dev/null
  case $name in
    help) arguments=(--help) ;;
    version) arguments=(--version) ;;
    refused) arguments=(--bogus) ;;
    data) arguments=(ratio-chart --driver 10 --driven 80 --format json) ;;
    stream) input=$work/keys ;;
  esac
  (ulimit -v "$limit" && exec "$real_program" ${arguments[@]+"${arguments[@]}"}) <"$input" \
    >"$work/$name.out" 2>"$work/$name.err" || status=$?
  echo "$status" >"$work/$name.status"
}

loader_failed() { # after a run: the dynamic loader's own failure, before any code of ours
  [ "$(cat "$work/$1.status")" = 127 ] &&
    grep -E "error while loading shared libraries|^out of memory$" "$work/$1.err" >/dev/null
}
internal_error() { # after a run: status 70 and one line, the internal error's
  [ "$(cat "$work/$1.status")" = 70 ] && [ "$(wc -l <"$work/$1.err")" = 1 ] &&
    grep '^internal error: ' "$work/$1.err" >/dev/null
}
did_its_work() { # after a run: what a run without a limit gives, byte for byte
  cmp -s "$work/$1.status" "$work/$1.expected.status" &&
    cmp -s "$work/$1.out" "$work/$1.expected.out" && cmp -s "$work/$1.err" "$work/$1.expected.err"
}

# --- the lowest limit at which the program's own code runs ---------------------------------------

direct "$highest" version
if loader_failed version || [ "$(cat "$work/version.status")" != 0 ]; then
  echo "skipped: the program does not run under a limit of $highest KiB (a sanitizer build?)"
  exit $skipped
fi
low=$page_kb high=$highest # the loader fails at low, not at high
while [ $((high - low)) -gt "$page_kb" ]; do
  middle=$(((low + high) / 2 / page_kb * page_kb))
  direct "$middle" version
  if loader_failed version; then low=$middle; else high=$middle; fi
done
lowest=$high
echo "the program's own code runs from a limit of $lowest KiB"
for ((limit = lowest - 64 * page_kb; limit < lowest; limit += page_kb)); do
  direct "$limit" version
  loader_failed version || fail "at $limit KiB, below the lowest: $(cat "$work/version.err")"
done

# --- every limit from there up, without a terminal -----------------------------------------------

# sweep MODE RUN...: every limit from the lowest up, until the mode has done its work at
# $enough_in_a_row limits in a row; `RUN... LIMIT` runs it once and sets $outcome to done, internal
# or what else it did. One line of figures on stdout, and a line "FAIL: ..." for each failure.
sweep() {
  local name=$1 internal=0 in_a_row=0 first_done="" limit failed=0
  shift
  for ((limit = lowest; in_a_row < enough_in_a_row; limit += page_kb)); do
    if [ "$limit" -gt $((lowest + most_swept)) ] || [ "$failed" -ge "$most_failures" ]; then
      echo "FAIL: $name: stopped at $limit KiB, $enough_in_a_row limits in a row not reached"
      return
    fi
    "$@" "$limit"
    case $outcome in
      done)
        in_a_row=$((in_a_row + 1))
        [ -n "$first_done" ] || first_done=$limit
        ;;
      internal) internal=$((internal + 1)) in_a_row=0 ;;
      *)
        echo "FAIL: $name at $limit KiB: $outcome"
        failed=$((failed + 1)) in_a_row=0
        ;;
    esac
  done
  local top=$((limit - page_kb))
  echo "$name: internal error (70) at $internal limits; does its work at $first_done KiB first," \
    "at every limit from $((top - (enough_in_a_row - 1) * page_kb)) KiB to $top KiB"
}

# reported FILE: a sweep's figures shown, each of its failures a failure of the test.
reported() {
  grep -v '^FAIL: ' "$1" || true
  while read -r line; do fail "${line#FAIL: }"; done < <(grep '^FAIL: ' "$1" || true)
}

# direct_outcome NAME LIMIT: mode NAME under that limit without a terminal, for sweep.
direct_outcome() {
  direct "$2" "$1"
  if did_its_work "$1"; then
    outcome=done
  elif internal_error "$1"; then
    outcome=internal
  else
    outcome="status $(cat "$work/$1.status"), standard error: $(head -c 300 "$work/$1.err")"
  fi
}

for name in help version refused data stream; do
  direct "$highest" "$name"
  for part in status out err; do mv "$work/$name.$part" "$work/$name.expected.$part"; done
  sweep "$name" direct_outcome "$name" >"$work/sweep-$name"
  reported "$work/sweep-$name"
done

# --- every limit from there up, in a tmux pane ---------------------------------------------------

program=$limited # what the pane's wrapper runs

raw_mode() {
  local modes
  modes=$(stty -a -F "$(t display -p '#{pane_tty}')")
  [[ $modes == *-isig* && $modes == *-icanon* ]]
}
ended() { [ -s "$dir/status" ]; }

# in_pane TYPE LIMIT: the program under that limit in a pane of its own, given the keys to the
# menu and Esc once it has set the terminal up; sets $outcome to done, internal or what else, for
# sweep.
in_pane() {
  case=limit-$2-$1
  start_in 80 25 "TERM=$1" "LIMIT_KB=$2" "REAL_PROGRAM=$real_program"
  pane_outcome "$1"
  stop_server # whatever the outcome: each run is a server of its own
}

pane_outcome() { # pane_outcome TYPE, for in_pane
  local type=$1
  outcome="neither set the terminal up nor ended"
  for _ in $(seq 200); do
    if ended; then break; fi
    if raw_mode; then
      t send-keys i Enter Escape
      break
    fi
    sleep 0.02
  done
  for _ in $(seq 200); do
    if ended; then break; fi
    sleep 0.02
  done
  local said status
  said=$(cat "$dir/stderr" 2>/dev/null || true)
  local notice="" # said before the set-up, where the type is unknown or cannot draw
  [ "$type" != "$unknown_type" ] || notice="terminal type '$type' (TERM) is not known here, so "
  [ "$type" != dumb ] || notice="terminal type 'dumb' (TERM) cannot move the cursor, so "
  notice=${notice:+"sprocketmatic: $notice"}
  if [ -n "$notice" ] && [[ $said == "$notice"* ]]; then
    said=$(sed 1d <<<"$said")
  elif [[ $said == *"(TERM)"* ]]; then
    outcome="a known TERM taken for a wrong one: $said"
    return
  fi
  if ended; then
    status=$(cat "$dir/status")
    if [ "$status" = 0 ] && [ -z "$said" ]; then
      outcome=done
    elif [ "$status" = 70 ] && [ "$(wc -l <<<"$said")" = 1 ] && [[ $said == "internal error: "* ]]; then
      outcome=internal
    else
      outcome="status $status, standard error: $said"
    fi
    cmp -s "$dir/before" "$dir/after" || outcome="terminal modes not restored ($outcome)"
  fi
}

# pane_sweep TYPE: the sweep of TERM=TYPE, in panes.
pane_sweep() {
  trap 'stop_server' EXIT # run in a subshell of its own: no server outlives it
  sweep "TERM=$1" in_pane "$1"
}

# The types side by side, each on servers of its own.
types=(xterm-256color vt100 dumb "$unknown_type")
for type in "${types[@]}"; do
  pane_sweep "$type" >"$work/sweep-$type" 2>&1 &
done
wait
for type in "${types[@]}"; do reported "$work/sweep-$type"; done

# --- an unknown TERM, under a limit that suffices ------------------------------------------------

case=unknown-said
start_in 80 25 "TERM=$unknown_type" "LIMIT_KB=$highest" "REAL_PROGRAM=$real_program"
if ! wait_until "the unit question" shows "ENTER 'm' FOR" ||
  ! stderr_has "terminal type '$unknown_type' (TERM) is not known here"; then
  fail "an unknown TERM under $highest KiB: $(cat "$dir/stderr" 2>/dev/null)"
fi
stop_server

finish "out of memory is an internal error (70) at every limit from $lowest KiB, in every mode"
