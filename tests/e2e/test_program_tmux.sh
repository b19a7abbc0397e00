#!/usr/bin/env bash
# The whole program in a tmux pane, screens compared cell for cell: the fresh main screen and its
# colours, the imperial worked example through solver, speed table and ratio chart, line editing
# with the cursor and its shapes, Ctrl+C at a prompt, resizing in the middle of the speed table,
# the help page and a typed answer, and a UTF-8 character and a control code in an answer.
# Each case runs on a tmux server of its own, killed at the end of the case, pass or fail.
# Usage: test_program_tmux.sh PROGRAM [KEY_ECHO]
set -euo pipefail

program=$(realpath "${1:?usage: test_program_tmux.sh PROGRAM}")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"

# --- expected screens ---------------------------------------------------------------------------

banner=(
  "                         Software by TORQUEWRIGHT"
  "                            SPROCKETMATIC  v1.1"
  ""
)
menu_rows=(
  "  PRESS KEY TO SELECT"
  "  (1)  TOP KART SPEED                          (A)  ABOUT"
  "  (2)  PEAK ENGINE RPM                         (C)  CONTACTING THE AUTHOR"
  "  (3)  TIRE CIRCUMFERENCE                      (H)  HELP FILE"
  "  (4)  DRIVER TEETH                            (R)  REGISTERING"
  "  (5)  DRIVEN TEETH                            "
  "  (6)  CALCULATE MISSING VALUE                 (ESC)  QUIT"
  "  (7)  GENERATE RPM vs SPEED vs GEAR TABLE"
  "  (8)  GEAR RATIO CHART"
  ""
)
imperial_zero=(
  "  TOP KART SPEED =   0 mph       PEAK ENGINE RPM =     0 rpm"
  "  TIRE CIRCUMFERENCE =  0.00 inches"
  "  DRIVER =  0 teeth              DRIVEN =   0 teeth"
  "  GEAR RATIO = 0.00              ROLLOUT =  0.00 in/rev"
)
metric_zero=(
  "  TOP KART SPEED =   0 kph       PEAK ENGINE RPM =     0 rpm"
  "  TIRE CIRCUMFERENCE =   0.0 mm"
  "  DRIVER =  0 teeth              DRIVEN =   0 teeth"
  "  GEAR RATIO = 0.00              ROLLOUT =    0 mm/rev"
)
# The imperial worked example after the solver: 48 mph from 12000 rpm, 33.5 in, 10 and 80 teeth.
imperial_solved=(
  "  TOP KART SPEED =  48 mph       PEAK ENGINE RPM = 12000 rpm"
  "  TIRE CIRCUMFERENCE = 33.50 inches"
  "  DRIVER = 10 teeth              DRIVEN =  80 teeth"
  "  GEAR RATIO = 8.00              ROLLOUT =  4.19 in/rev"
)
prompt_row="                      Press any key to continue"  # from column 23
help_rows=(
  "Items are selected by depressing the indicated key once.  The <return>"
  "key is not required when selecting a menu item.  An input line will appear"
  "above the menu items requesting the data.  Enter the appropriate number"
  "press return.  When all but one item is defined, the CALCULATE MISSING"
  "VALUE key, (6), may be pressed.  The software will determine the missing"
  "and update appropriately.  Any value may be zeroed by pressing its menu"
  "key and immediately pressing the <return> key."
  ""
  "There are two table that may be displayed which are centered around the"
  "user entered data.  A gear ratio table which is centered on the current"
  "gear ratio and a speed/gear/rpm table which provides insight into gear"
  "changes on the track."
  ""
  "I wish there was some magic formula to use to pick the 'right' gear, but"
  "there isn't.  Everything affects everything else and you can't make one"
  "change and think it won't affect most everything.  The right gear is the"
  "one that puts you up front and the only way to find is testing and more"
  "testing.  Good luck."
)

# screen ROW...: the 25 rows as capture-pane prints them (trailing blanks trimmed), from the given
# rows, empty rows after them.
screen() {
  local rows=("$@")
  while [ ${#rows[@]} -lt 25 ]; do rows+=(""); done
  printf '%s\n' "${rows[@]:0:25}" | sed 's/ *$//'
}
main_screen() {  # main_screen STATUS_ROW_4..7 (none for no unit system)
  local status=("$@")
  while [ ${#status[@]} -lt 9 ]; do status+=(""); done  # rows 4 to 12
  screen "${banner[@]}" "${status[@]}" "${menu_rows[@]}"
}
# with_row SCREEN ROW TEXT: the screen with one row replaced.
with_row() {
  printf '%s\n' "$1" | awk -v n="$2" -v text="$3" '
    { rows[NR] = $0 }
    END { for (i = 1; i <= 25; i++) print (i == n ? text : rows[i]) }'
}

# The rows below the status panel, rows 8 to 22, of the speed table and the ratio chart for the
# imperial worked example, worked out from the table formulas: exact arithmetic, each stored value
# rounded to single precision, numbers put into their fields by the template rules, lines longer
# than 80 columns continued on the next row.
table_rows() {  # table_rows speed|chart
  /usr/bin/python3 - "$1" <<'EOF'
import struct, sys
from decimal import Decimal, ROUND_HALF_UP, Context
from fractions import Fraction
from math import floor

def single(x):
    return Fraction(struct.unpack("f", struct.pack("f", float(x)))[0])

def field(value, before, after):
    """The value in a field of `before` places before the point and `after` after it."""
    digits = Context(prec=16, rounding=ROUND_HALF_UP).plus(Decimal(float(value)))
    magnitude = abs(digits).quantize(Decimal(1).scaleb(-after), rounding=ROUND_HALF_UP)
    whole, _, fraction = f"{magnitude:f}".partition(".")
    whole = whole.lstrip("0")
    sign = "-" if value < 0 else ""
    needed = len(whole) + len(sign)
    tail = "." + fraction if after else ""
    if needed <= before:
        if not whole and before - needed >= 1:
            whole = "0"
        return (sign + whole + tail).rjust(before + len(tail))
    assert needed - before <= 4, "exponent form not needed here"
    return "%" + sign + whole + tail

speed, circumference, driver, driven = 48, Fraction(67, 2), 10, 80
lines = [""]
if sys.argv[1] == "speed":
    first = single(speed - 18)
    columns = [single(first + 2 * k) for k in range(12)]
    lines += ["      Engine speed displayed is RPM times ten" + " " * 26, " " * 80,
              " GEAR                     TOP SPEED, mph" + " " * 40]
    rows = range(driven - 4, driven + 5)
    cell = lambda v, n: floor(single(v / (circumference * driver) * n * 1056) / 10)
    width = (4, 0)
else:
    columns = [single(driven - 5 + k) for k in range(12)]
    lines += [" " * 80, " " * 28 + "GEAR RATIO" + " " * 52, " Driver" + " " * 23 + "Driven" + " " * 40]
    rows = range(driver - 3, driver + 4)
    cell = lambda m, r: single(Fraction(floor(Fraction(m) / r * 100 + Fraction(1, 2)), 100))
    width = (1, 2)
lines.append("       " + "   ".join(field(v, 3, 0) for v in columns))
for n in rows:
    cells = [field(cell(v, n), *width) for v in columns]
    lines.append(" " + field(n, 3, 0) + "   " + "  ".join(cells) + "   ")
for line in lines:
    for start in range(0, max(len(line), 1), 80):
        print(line[start:start + 80].rstrip())
EOF
}

# --- helpers of these cases ---------------------------------------------------------------------

start_program() {  # a fresh server; Esc reaches the program at once, its output goes to a file
  pane_setup=(';' set -s escape-time 0 ';' pipe-pane -O "cat >>'$work/$case/output'")
  start
}
screen_is() { [ "$(capture)" = "$1" ]; }
coloured_screen_is() { [ "$(capture -e)" = "$1" ]; }
line_is() { [ "$(sed -n "$2p" <<<"$1")" = "$3" ]; }  # line_is TEXT N EXPECTED
attributes_are() {  # attributes_are SGR: that SGR at the start and no other escape sequence
  local coloured
  coloured=$(capture -e -N)
  [[ $coloured == "$1"* ]] && [[ ${coloured#"$1"} != *$'\e'* ]]
}

wait_for_screen() {  # wait_for_screen WHAT EXPECTED: fails with the difference
  wait_until "$1" screen_is "$2" && return 0
  diff <(printf '%s\n' "$2") <(capture) || true
  return 1
}

answer_units() {  # answer_units ANSWER: the unit question answered
  wait_until "the unit question" row_is 11 "  ENTER 'm' FOR millimeters OR 'i' FOR inches?"
  t send-keys -l "$1"
  t send-keys Enter
  wait_until "the menu" shows "$menu"
}

enter_value() {  # enter_value KEY PROMPT ANSWER: a value typed at its prompt on row 10
  t send-keys "$1"
  wait_until "the prompt $2" row_is 10 "$2?"
  t send-keys -l "$3"
  wait_until "the answer $3" row_is 10 "$2? $3"
  t send-keys Enter
  wait_until "the main screen" eval 'row_is 10 "" && shows "$menu"'
}

enter_worked_example() {
  enter_value 4 "  DRIVER TEETH" 10
  enter_value 5 "  DRIVEN TEETH" 80
  enter_value 3 "  TIRE CIRCUMFERENCE IN inches" 33.5
  enter_value 2 "  PEAK ENGINE RPM IN rpm" 12000
  t send-keys 6
  wait_for_screen "the solved top speed" "$(main_screen "${imperial_solved[@]}")"
}

# The cursor shape comes from DECSCUSR in what the program writes: 4 underline (overwrite),
# 2 block (insert). tmux 3.3a keeps the shape to itself (no format shows it), so the pane's output
# is recorded with pipe-pane from the start, and the last shape sent is the one in force.
last_shape() {
  LC_ALL=C grep -aoE $'\e\\[[0-9] q' "$dir/output" 2>/dev/null | tail -n 1 | tr -dc 0-9
}
shape_is() { [ "$(last_shape)" = "$1" ]; }

# resize_and_back: shrink to 70x20 (too small), grow to 80x25; the screen and cursor as before.
resize_and_back() {
  local before cursor
  before=$(capture -e)
  cursor=$(t display -p '#{cursor_x},#{cursor_y} #{cursor_flag}')
  t resize-window -x 70 -y 20
  wait_until "the size message" shows "80 x 24 needed"
  t resize-window -x 80 -y 25
  wait_until "the screen as before the resize" coloured_screen_is "$before"
  if [[ $cursor == *" 1" ]]; then
    check "the cursor as before the resize ($cursor)" cursor_is "$cursor"
  else  # where a hidden cursor stands does not matter
    check "the cursor still hidden" eval '[ "$(t display -p "#{cursor_flag}")" = 0 ]'
  fi
}

# --- cases --------------------------------------------------------------------------------------

case_fresh_imperial_main_screen_bright_white_on_black() {
  start_program
  answer_units i
  wait_for_screen "the fresh imperial main screen" "$(main_screen "${imperial_zero[@]}")"
  # Bright white on black set at the first cell and never changed in all 2000 cells (trailing
  # blanks kept): blank cells are black, not the terminal's default colour.
  check "bright white on black in every cell" attributes_are $'\e[97m\e[40m'
  t send-keys Escape
  ended_with 0
}

case_imperial_worked_example_solver_speed_table_ratio_chart() {
  start_program
  answer_units i
  # Each entry: key, prompt, answer, then the status rows (4 to 7) that change, with their text.
  # The ratio comes once both teeth are there, the rollout once the circumference is.
  local entries=(
    "4|  DRIVER TEETH|10|6|  DRIVER = 10 teeth              DRIVEN =   0 teeth"
    "5|  DRIVEN TEETH|80|6|  DRIVER = 10 teeth              DRIVEN =  80 teeth|7|  GEAR RATIO = 8.00              ROLLOUT =  0.00 in/rev"
    "3|  TIRE CIRCUMFERENCE IN inches|33.5|5|  TIRE CIRCUMFERENCE = 33.50 inches|7|  GEAR RATIO = 8.00              ROLLOUT =  4.19 in/rev"
    "2|  PEAK ENGINE RPM IN rpm|12000|4|  TOP KART SPEED =   0 mph       PEAK ENGINE RPM = 12000 rpm"
  )
  local status=("${imperial_zero[@]}") entry fields prompt answer shown i
  for entry in "${entries[@]}"; do
    IFS='|' read -ra fields <<<"$entry"
    prompt=${fields[1]} answer=${fields[2]}
    # The prompt and the typed answer on row 10, over the main screen.
    shown=$(main_screen "${status[@]}")
    t send-keys "${fields[0]}"
    t send-keys -l "$answer"
    wait_for_screen "$prompt with $answer typed" "$(with_row "$shown" 10 "$prompt? $answer")"
    check "the cursor after $answer" cursor_is "$((${#prompt} + 2 + ${#answer})),9 1"
    t send-keys Enter
    for ((i = 3; i < ${#fields[@]}; i += 2)); do status[fields[i] - 4]=${fields[i + 1]}; done
    wait_for_screen "the status after $prompt $answer" "$(main_screen "${status[@]}")"
  done

  t send-keys 6
  local solved
  solved=$(main_screen "${imperial_solved[@]}")
  wait_for_screen "the solved top speed" "$solved"

  # The rows that the worked example lists, and the rest from the formulas.
  local table
  table=$(table_rows speed)
  check "row 80 as listed" line_is "$table" 10 \
    "  80    756   806   857   907   958  1008  1059  1109  1160  1210  1260  1311"
  check "row 76 as listed" line_is "$table" 6 \
    "  76    718   766   814   862   910   958  1006  1054  1102  1149  1197  1245"
  check "column speeds 30 to 52" line_is "$table" 5 \
    "        30    32    34    36    38    40    42    44    46    48    50    52"
  mapfile -t table_lines <<<"$table"
  t send-keys 7
  wait_for_screen "the speed table" "$(with_row \
    "$(screen "${banner[@]}" "${imperial_solved[@]}" "${table_lines[@]}")" 23 "$prompt_row")"
  # Esc ends the table and does not quit.
  t send-keys Escape
  wait_for_screen "the main screen after the speed table" "$solved"

  local chart
  chart=$(table_rows chart)
  check "chart row 10 as listed" line_is "$chart" 12 \
    "  10   7.50  7.60  7.70  7.80  7.90  8.00  8.10  8.20  8.30  8.40  8.50  8.60"
  check "chart row 13 as listed" line_is "$chart" 15 \
    "  13   5.77  5.85  5.92  6.00  6.08  6.15  6.23  6.31  6.38  6.46  6.54  6.62"
  check "chart headings 75 to 86" line_is "$chart" 6 \
    "        75    76    77    78    79    80    81    82    83    84    85    86"
  check "chart row 8 widened from its sixth cell on" line_is "$chart" 9 \
    "   8   9.38  9.50  9.63  9.75  9.88  %10.00  %10.13  %10.25  %10.38  %10.50  %10"
  mapfile -t chart_lines <<<"$chart"
  t send-keys 8
  wait_for_screen "the ratio chart" "$(with_row \
    "$(screen "${banner[@]}" "${imperial_solved[@]}" "${chart_lines[@]}")" 23 "$prompt_row")"
  t send-keys Space
  wait_for_screen "the main screen after the ratio chart" "$solved"
  t send-keys Escape
  ended_with 0
}

case_line_editing_cursor_and_shapes() {
  start_program
  answer_units i
  t send-keys 4
  local prompt="  DRIVER TEETH? "
  wait_until "the driver prompt" row_is 10 "${prompt% }"
  # Keys, then the line, the insertion point and the mode: 4 overwrite, 2 insert. Ctrl+Left goes
  # to the start of the word left of the insertion point; cursor keys end insert mode.
  local steps=(
    "1 2|12|2|4"
    "Left Left|12|0|4"
    "IC|12|0|2"
    "9|912|1|2"
    "Right|912|2|4"
    "DC|91|2|4"
    "Space 5|91 5|4|4"
    "Home|91 5|0|4"
    "End|91 5|4|4"
    "C-Left|91 5|3|4"
    "C-Left|91 5|0|4"
    "DC|1 5|0|4"
    "IC End|1 5|3|4"
    "Left 4|1 4|3|4"
  )
  local step keys line point mode
  for step in "${steps[@]}"; do
    IFS='|' read -r keys line point mode <<<"$step"
    # shellcheck disable=SC2086  # the key names are separate words
    t send-keys $keys
    wait_until "'$line' after $keys" row_is 10 "$prompt$line"
    wait_until "the cursor at $point after $keys" cursor_is "$((${#prompt} + point)),9 1"
    wait_until "cursor shape $mode after $keys" shape_is "$mode"
  done
  t send-keys Enter
  local status=("${imperial_zero[@]}")
  status[2]="  DRIVER = 14 teeth              DRIVEN =   0 teeth"
  wait_for_screen "the main screen with 14 driver teeth" "$(main_screen "${status[@]}")"
  check "the cursor hidden at the menu" eval '[ "$(t display -p "#{cursor_flag}")" = 0 ]'
  t send-keys Escape
  ended_with 0
}

case_ctrl_c_at_a_prompt_breaks_off() {
  start_program
  answer_units i
  t send-keys 4
  wait_until "the driver prompt" row_is 10 "  DRIVER TEETH?"
  t send-keys 1 2
  wait_until "12 typed" row_is 10 "  DRIVER TEETH? 12"
  t send-keys C-c
  local broken
  broken=$(with_row "$(main_screen "${imperial_zero[@]}")" 10 "  DRIVER TEETH? 12*Break*")
  broken=$(with_row "$broken" 11 "Press any key to return to system")
  wait_for_screen "the break message" "$broken"
  # Keys typed during the short pause are dropped: keep pressing one until the program ends.
  for _ in $(seq 40); do
    [ -s "$dir/status" ] && break
    t send-keys x
    sleep 0.1
  done
  ended_with 0
}

case_resize_during_speed_table() {
  start_program
  answer_units i
  enter_worked_example
  t send-keys 7
  wait_until "the speed table" row_is 23 "$prompt_row"
  resize_and_back
  t send-keys Space
  wait_for_screen "the main screen after the table" "$(main_screen "${imperial_solved[@]}")"
  t send-keys Escape
  ended_with 0
}

case_resize_during_help_page() {
  start_program
  answer_units i
  t send-keys H
  wait_for_screen "the help page" "$(screen "${banner[@]}" "${help_rows[@]}" "" "$prompt_row")"
  resize_and_back
  t send-keys Space
  wait_for_screen "the main screen after the help page" "$(main_screen "${imperial_zero[@]}")"
  t send-keys Escape
  ended_with 0
}

case_resize_during_typed_answer() {
  start_program
  answer_units i
  t send-keys 2
  wait_until "the engine speed prompt" row_is 10 "  PEAK ENGINE RPM IN rpm?"
  t send-keys -l 120
  wait_until "120 typed" eval 'row_is 10 "  PEAK ENGINE RPM IN rpm? 120" && cursor_is "29,9 1"'
  resize_and_back
  t send-keys -l 00
  t send-keys Enter
  local status=("${imperial_zero[@]}")
  status[0]="  TOP KART SPEED =   0 mph       PEAK ENGINE RPM = 12000 rpm"
  wait_for_screen "the answer finished after the resize" "$(main_screen "${status[@]}")"
  t send-keys Escape
  ended_with 0
}

case_utf8_character_and_control_code_in_an_answer() {
  start_program
  local question="  ENTER 'm' FOR millimeters OR 'i' FOR inches?"
  wait_until "the unit question" row_is 11 "$question"
  t send-keys -l 'é'
  t send-keys C-a
  # Code 1 is shown as its screen symbol.
  wait_until "é and the symbol of code 1" row_is 11 "$question é☺"
  check "the cursor after them" cursor_is "49,10 1"
  t send-keys Escape
  wait_until "the line erased" eval 'row_is 11 "$question" && cursor_is "47,10 1"'
  t send-keys m Enter
  wait_for_screen "the fresh metric main screen" "$(main_screen "${metric_zero[@]}")"
  t send-keys Escape
  ended_with 0
}

# --- runner -------------------------------------------------------------------------------------

run_cases
