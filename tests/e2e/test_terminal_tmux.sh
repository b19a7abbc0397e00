#!/usr/bin/env bash
# The program in a tmux pane: its screen, Ctrl+C and Esc at the menu, the terminal's modes after
# every way out (Esc, SIGTERM, SIGHUP), resizing, suspend and resume, bright white on black.
# Each case runs on a tmux server of its own, killed at the end of the case, pass or fail.
# Usage: test_terminal_tmux.sh PROGRAM [KEY_ECHO]
set -euo pipefail

program=$(realpath "${1:?usage: test_terminal_tmux.sh PROGRAM}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
menu="PRESS KEY TO SELECT"

# The pane runs this wrapper: the terminal's modes before and after the program, its exit status,
# and its pid (the inner sh execs the program, so its pid is the program's).
cat >"$work/wrapper" <<'EOF'
#!/bin/sh
dir=$1
stty -g >"$dir/before"
sh -c 'echo $$ >"$1/pid"; exec "$2"' sh "$dir" "$2"
status=$?
stty -g >"$dir/after"
echo $status >"$dir/status"
exec sleep 600
EOF

# --- helpers: each case sets $sock and $dir through start ---------------------------------------

start() {  # start [TERM]: a fresh 80x25 tmux server running the program
  sock="sprk-e2e-$$-$case"
  dir="$work/$case"
  mkdir -p "$dir"
  local env=()
  [ $# -gt 0 ] && env=(env "TERM=$1")
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 \
    "${env[*]} sh '$work/wrapper' '$dir' '$program'"
}
t() { tmux -L "$sock" "$@"; }
stop_server() {  # this case's server only, and its socket
  tmux -L "$sock" kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"
}
capture() { t capture-pane -p "$@"; }
# grep without -q reads all its input, so the writer never dies of SIGPIPE under pipefail.
shows() { capture | grep -F -- "$1" >/dev/null; }
pid() { cat "$dir/pid"; }

check() {  # check WHAT COMMAND...: fails the case, saying what and showing the pane
  local what=$1
  shift
  "$@" && return 0
  echo "not so: $what; the pane shows:"
  capture -e | cat -v || true
  return 1
}

wait_until() {  # wait_until WHAT COMMAND...: polls for up to 5 s
  local what=$1
  shift
  for _ in $(seq 100); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  echo "timed out waiting for $what; the pane shows:"
  capture || true
  return 1
}

reach_menu() {  # answers the unit question if the program asks one
  wait_until "the menu or the unit question" eval 'shows "$menu" || shows "ENTER '\''m'\'' FOR"'
  if ! shows "$menu"; then
    t send-keys i Enter
    wait_until "the menu" shows "$menu"
  fi
}

ended_with() {  # ended_with STATUS: the exit status, and the modes as they were before
  wait_until "the program's end" test -s "$dir/after" -a -s "$dir/status"
  local status
  status=$(cat "$dir/status")
  [ "$status" = "$1" ] || { echo "exit status $status, not $1"; return 1; }
  cmp -s "$dir/before" "$dir/after" || {
    echo "terminal modes not restored: $(cat "$dir/before") -> $(cat "$dir/after")"
    return 1
  }
}

raw_mode() {
  local modes
  modes=$(stty -a -F "$(t display -p '#{pane_tty}')")
  [[ $modes == *-isig* && $modes == *-icanon* ]]
}
first_row_has() { [[ $(capture -e | sed -n 1p) == *"$1"* ]]; }
rows_are() { [ "$(capture | sed -n "$1p")" = "$2" ]; }  # rows_are FIRST,LAST TEXT
screen_is() { [ "$(capture -e)" = "$1" ]; }             # with attributes
alternate_screen() { [ "$(t display -p '#{alternate_on}')" = "$1" ]; }
process_state() { [ "$(awk '{print $3}' "/proc/$(pid)/stat")" = "$1" ]; }

# --- cases --------------------------------------------------------------------------------------

case_ctrl_c_does_not_stop_it_and_esc_ends_it() {
  start
  reach_menu
  check "the banner shown" shows "SPROCKETMATIC"
  check "raw mode" raw_mode
  t send-keys C-c
  t send-keys Escape
  ended_with 0
}

case_sigterm_restores_the_terminal() {
  start
  reach_menu
  kill -TERM "$(pid)"
  ended_with 143
  check "back on the shell's screen" alternate_screen 0
}

case_sighup_restores_the_terminal() {
  start
  reach_menu
  kill -HUP "$(pid)"
  ended_with 129
}

case_resize_smaller_then_larger_gives_the_exact_screen() {
  start
  reach_menu
  local before
  before=$(capture -e)
  t resize-window -x 60 -y 20
  wait_until "the size message" shows "80 x 25 needed"
  t resize-window -x 100 -y 30
  wait_until "the menu again" shows "$menu"
  # The grid at the top left, the margins blank.
  local plain
  plain=$(printf '%s\n' "$before" | sed 's/\x1b\[[0-9;]*m//g')
  check "the grid at the top left" rows_are 1,25 "$plain"
  check "blank rows below" rows_are 26,30 ""  # trailing blanks are trimmed, so blank is empty
  t resize-window -x 80 -y 25
  wait_until "the exact screen" screen_is "$before"
  t send-keys Escape
  ended_with 0
}

case_suspend_and_resume_redraw_and_keep_raw_mode() {
  start
  reach_menu
  local before
  before=$(capture -e)
  kill -TSTP "$(pid)"
  wait_until "the program stopped" process_state T
  wait_until "the shell's screen" alternate_screen 0
  kill -CONT "$(pid)"
  wait_until "the program running" eval '! process_state T'
  wait_until "the redrawn screen" screen_is "$before"
  check "the alternate screen again" alternate_screen 1
  check "raw mode kept" raw_mode
  t send-keys C-c
  t send-keys Escape
  ended_with 0
}

case_bright_white_on_black() {
  start
  reach_menu
  check "bright white on black (SGR 97 40)" first_row_has $'\e[97m\e[40m'
  t send-keys Escape
  ended_with 0
}

case_bright_white_on_black_with_eight_colours() {
  start screen
  reach_menu
  check "bold white on black (SGR 1 37 40)" first_row_has $'\e[1m\e[37m\e[40m'
  t send-keys Escape
  ended_with 0
}

# --- runner -------------------------------------------------------------------------------------

# Each case in a subshell of its own, not inside a condition, so that set -e holds within it.
failed=0
for case in $(declare -F | awk '{print $3}' | grep '^case_'); do
  set +e
  (
    set -e
    trap 'stop_server' EXIT
    "$case"
  )
  status=$?
  set -e
  if [ $status -eq 0 ]; then
    echo "ok   $case"
  else
    echo "FAIL $case"
    failed=1
  fi
done
exit $failed
