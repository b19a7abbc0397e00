#!/usr/bin/env bash
# LINES and COLUMNS left in the environment by another window do not count: on every terminal
# type the manual names, in an 80 x 25 pane with LINES=5 and COLUMNS=10, the pane shows what
# stream mode writes for the same keys (the unit question, the main screen after entries, the
# speed table), and the terminal's modes come back.
# Each case runs on a tmux server of its own, killed at the end of the case, pass or fail.
# Usage: test_stale_size_tmux.sh PROGRAM [KEY_ECHO]
set -euo pipefail

program=$(realpath "${1:?usage: test_stale_size_tmux.sh PROGRAM}")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"

# The types the manual's "Terminal types" lists as tested, and the plain xterm.
types=(xterm-256color tmux-256color screen linux vt220 vt102 vt100 xterm-mono xterm)

# Each step: the keys tmux sends after the previous step, and the same keys for stream mode.
steps_tmux=("" "m Enter" "4 1 0 Enter 5 8 2 Enter" "7")
steps_stream=("" 'm\r' '410\r582\r' '7')

without_trailing_blanks() { sed 's/ *$//'; }
pane_is() { [ "$(capture | without_trailing_blanks)" = "$1" ]; }

stale_size_case() {
  local type=$1 keys="" step
  start_in 80 25 "TERM=$type" LINES=5 COLUMNS=10
  for step in "${!steps_tmux[@]}"; do
    # shellcheck disable=SC2086 # a step is several tmux keys
    [ -z "${steps_tmux[step]}" ] || t send-keys ${steps_tmux[step]}
    keys+=${steps_stream[step]}
    local expected
    # shellcheck disable=SC2059 # the keys are a printf format on purpose
    expected=$(printf "$keys" | "$program" | without_trailing_blanks)
    if ! wait_until "stream mode's screen for '$keys'" pane_is "$expected"; then
      diff <(printf '%s\n' "$expected") <(capture | without_trailing_blanks) || true
      return 1
    fi
  done
  t send-keys Escape
  ended_with 0
}

for type in "${types[@]}"; do
  eval "case_stale_lines_and_columns_$(tr -- '-' '_' <<<"$type")() { stale_size_case $type; }"
done

run_cases
