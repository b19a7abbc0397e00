#!/usr/bin/env bash
# A first run on any terminal: an 80 x 24 window, a window too small, TERM dumb, unset and unknown, the ending on terminals without an alternate screen, the insert
# cursor without DECSCUSR. Each case on a tmux server of its own.
# Usage: test_first_run_tmux.sh PROGRAM [KEY_ECHO]
set -euo pipefail

program=$(realpath "${1:?usage: test_first_run_tmux.sh PROGRAM}")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"

banner_1="                         Software by TORQUEWRIGHT"
banner_2="                            SPROCKETMATIC  v1.1"
function_keys="1       2       3       4       5       6       7       8       9       10"

raw_mode() {
  local modes
  modes=$(stty -a -F "$(t display -p '#{pane_tty}')")
  [[ $modes == *-isig* && $modes == *-icanon* && $modes == *-echo\ * ]]
}

# --- 80 x 24 ------------------------------------------------------------------------------------

case_80x24_shows_rows_1_to_24_while_row_25_is_blank() {
  start_in 80 24
  reach_menu
  check "banner on the top row" row_is 1 "$banner_1"
  wait_until "the menu's last line on row 21" row_is 21 "  (8)  GEAR RATIO CHART"
  t send-keys Escape
  ended_with 0
}

case_80x24_shows_rows_2_to_25_while_row_25_is_in_use() {
  start_in 80 24
  reach_menu
  t send-keys 4
  wait_until "the prompt on row 10" row_is 10 "  DRIVER TEETH?"
  check "the cursor after the prompt" cursor_is "16,9 1"
  t send-keys C-t
  wait_until "the function-key line at the bottom" row_is 24 "$function_keys"
  check "the banner's second row on top" row_is 1 "$banner_2"
  check "the prompt one row up" row_is 9 "  DRIVER TEETH?"
  check "the cursor one row up" cursor_is "16,8 1"
  t send-keys C-t
  wait_until "rows 1 to 24 again" row_is 1 "$banner_1"
  t send-keys C-c
  wait_until "the break message" row_is 11 "Press any key to return to system"
  sleep 0.7 # keys typed during the break path's pause are discarded
  t send-keys x
  ended_with 0
}

case_too_small_says_so_wrapped_to_the_width() {
  start
  reach_menu
  t resize-window -x 30 -y 10
  wait_until "the message" row_is 1 "Window too small: 80 x 24"
  check "its second line" row_is 2 "needed, now 30 x 10"
  t resize-window -x 80 -y 24
  wait_until "the program again" row_is 1 "$banner_1"
  t send-keys Escape
  ended_with 0
}

# --- TERM ---------------------------------------------------------------------------------------

# An unset or unknown TERM: said on standard error with what to do, then drawn for xterm, in raw
# mode.
basic_terminal() {  # basic_terminal ENV-ARGUMENTS WHAT-IS-WRONG
  start_in 80 25 "$1"
  reach_menu
  check "what is wrong" stderr_has "$2"
  check "what to do" stderr_has "set TERM to your terminal's type, for example: export TERM="
  check "raw mode" raw_mode
  t send-keys Escape
  ended_with 0
}
case_term_unset() { basic_terminal "-u TERM" "TERM is not set"; }
case_term_unknown() { basic_terminal TERM=nonsense "terminal type 'nonsense' (TERM) is not known here"; }

# TERM=dumb cannot draw: keys act at once all the same (Esc ends without Enter), and the final
# screen is written at the end.
case_term_dumb() {
  start_in 80 25 TERM=dumb
  wait_until "the message" stderr_has "terminal type 'dumb' (TERM) cannot move the cursor"
  check "what to do" stderr_has "export TERM="
  wait_until "raw mode" raw_mode
  t send-keys i Enter
  t send-keys Escape
  ended_with 0
  check "the final screen written" shows "SPROCKETMATIC  v1.1"
  check "the menu on it" shows "PRESS KEY TO SELECT"
}

# --- ending -------------------------------------------------------------------------------------

# Without an alternate screen the last screen stays as it is, the cursor shown at row 23, column 1.
case_ending_without_an_alternate_screen() {
  local term before
  for term in linux vt220 vt100; do
    case=ending_$term start "$term"
    reach_menu
    wait_until "$term: the whole menu" row_is 21 "  (8)  GEAR RATIO CHART"
    before=$(capture -e -N)
    t send-keys Escape
    ended_with 0
    check "$term: the screen unchanged" eval '[ "$(capture -e -N)" = "$before" ]'
    check "$term: the cursor at row 23, column 1" cursor_is "0,22 1"
    stop_server
  done
}

# --- cursor -------------------------------------------------------------------------------------

# Without DECSCUSR, a prompt that opens in insert mode (Ins typed ahead) shows a cursor, the very
# visible one where the terminal has it (screen), the normal one where it has none (vt220).
case_insert_cursor_without_decscusr_is_visible() {
  local term
  for term in screen vt220; do
    case=insert_$term start "$term"
    reach_menu
    t send-keys 4 IC
    wait_until "$term: the prompt" row_is 10 "  DRIVER TEETH?"
    wait_until "$term: the cursor shown after it" cursor_is "16,9 1"
    t send-keys Enter
    wait_until "$term: the menu again" row_is 13 "  PRESS KEY TO SELECT"
    t send-keys Escape
    ended_with 0
    stop_server
  done
}

run_cases
