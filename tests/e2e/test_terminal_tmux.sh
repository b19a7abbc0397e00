#!/usr/bin/env bash
# The program in a tmux pane: its screen, Ctrl+C and Esc at the menu, resizing, suspend and
# resume, bright white on black. The terminal after every way out: test_terminal_restore.sh.
# Each case runs on a tmux server of its own, killed at the end of the case, pass or fail.
# Usage: test_terminal_tmux.sh PROGRAM [KEY_ECHO]
set -euo pipefail

program=$(realpath "${1:?usage: test_terminal_tmux.sh PROGRAM}")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"

# --- helpers of these cases ---------------------------------------------------------------------

raw_mode() {
  local modes
  modes=$(stty -a -F "$(t display -p '#{pane_tty}')")
  [[ $modes == *-isig* && $modes == *-icanon* ]]
}
first_row_has() { [[ $(capture -e | sed -n 1p) == *"$1"* ]]; }
screen_is() { [ "$(capture -e)" = "$1" ]; }             # with attributes
# No SGR parameter of a colour (30-38, 40-48, 90-107); 39 and 49, the terminal's own, may be there.
no_colour_codes() {
  ! capture -e | grep -o $'\e\\[[0-9;]*m' | tr -c '0-9\n' '\n' |
    grep -E '^(3[0-8]|4[0-8]|9[0-7]|10[0-7])$' >/dev/null
}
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

case_resize_smaller_then_larger_gives_the_exact_screen() {
  start
  reach_menu
  local before
  before=$(capture -e)
  t resize-window -x 60 -y 20
  wait_until "the size message" shows "80 x 24 needed"
  t resize-window -x 100 -y 30
  wait_until "the menu again" shows "$menu"
  # The grid at the top left, the margins blank.
  local plain
  plain=$(printf '%s\n' "$before" | sed 's/\x1b\[[0-9;]*m//g')
  check "the grid at the top left" row_is 1,25 "$plain"
  check "blank rows below" row_is 26,30 ""  # trailing blanks are trimmed, so blank is empty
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

# NO_COLOR set and not empty: the terminal's own colours, bright white as bold; set but empty, it
# changes nothing.
case_no_colour_draws_bright_as_bold_in_the_terminals_colours() {
  start_in 80 25 NO_COLOR=1
  reach_menu
  check "bold (SGR 1)" first_row_has $'\e[1m'
  check "no colour on any row (no SGR 3x, 4x, 9x)" no_colour_codes
  t send-keys Escape
  ended_with 0
}

case_empty_no_colour_keeps_the_colours() {
  start_in 80 25 NO_COLOR=
  reach_menu
  check "bright white on black (SGR 97 40)" first_row_has $'\e[97m\e[40m'
  t send-keys Escape
  ended_with 0
}

# --- runner -------------------------------------------------------------------------------------

run_cases
