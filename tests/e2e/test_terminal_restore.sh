#!/usr/bin/env bash
# The terminal is restored whatever ends the program: Esc, the break path, SIGTERM, SIGHUP,
# SIGINT, SIGQUIT, a failure inside. Each time the modes are those from before (stty -g), the
# cursor is visible and the alternate screen is left. A final screen that cannot be written to
# standard output says so on standard error and ends with status 74.
# Usage: test_terminal_restore.sh PROGRAM KEY_ECHO
set -euo pipefail

program=$(realpath "${1:?usage: test_terminal_restore.sh PROGRAM KEY_ECHO}")
key_echo=$(realpath "${2:?usage: test_terminal_restore.sh PROGRAM KEY_ECHO}")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"

cursor_visible() { [ "$(t display -p '#{cursor_flag}')" = 1 ]; }
restored() {  # restored STATUS
  ended_with "$1"
  check "the cursor visible" cursor_visible
  check "the alternate screen left" alternate_screen 0
}

case_esc() {
  start
  reach_menu
  t send-keys Escape
  restored 0
}

case_break_path() {
  start
  reach_menu
  t send-keys 4
  wait_until "the prompt" shows "DRIVER TEETH?"
  t send-keys C-c
  wait_until "the break message" shows "*Break*"
  sleep 0.7  # keys typed during the break path's pause are discarded
  t send-keys x
  restored 0
}

case_signals() {
  local name number
  for name in TERM HUP INT QUIT; do
    number=$(kill -l "$name")
    case=signals_$name start
    reach_menu
    kill -s "$name" "$(pid)"
    restored $((128 + number))
    stop_server
  done
}

case_a_failure_inside() {
  program=$key_echo start
  wait_until "key_echo" shows "key_echo ready"
  t send-keys C-x
  restored 70
  check "one line on standard error" stderr_has "internal error: injected failure"
}

# On a terminal too: standard output full, closed, a pipe without a reader (SIGPIPE ignored).
lost_final_screen() {  # lost_final_screen REDIRECTION
  cat >"$work/lost" <<SCRIPT
#!/bin/sh
trap '' PIPE
$1
SCRIPT
  chmod +x "$work/lost"
  program="$work/lost" start
  reach_menu
  t send-keys Escape
  restored 74
  check "one line on standard error" stderr_has \
    "the final screen could not be written to standard output"
  [ "$(wc -l <"$dir/stderr")" -eq 1 ]
}
case_final_screen_to_a_full_device() { lost_final_screen "exec '$program' >/dev/full"; }
case_final_screen_to_a_closed_output() { lost_final_screen "exec '$program' >&-"; }
case_final_screen_to_a_pipe_without_reader() {
  lost_final_screen "{ '$program'; echo \$? >'$work/status'; } | (exec 0<&-); exit \$(cat '$work/status')"
}

run_cases
