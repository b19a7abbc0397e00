#!/usr/bin/env bash
# Stream mode end to end: keys as bytes on standard input (a pipe or a file), the final screen on
# standard output.
set -u
BIN=${1:?usage: test_stream.sh path/to/sprocketmatic}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# The keys that take the program from its start to the menu (the answer to a start-up question).
TO_MENU='i\r'

# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

# run_keys FORMAT: the program with the printf-formatted bytes on a pipe (\033 is Esc, %% a
# percent sign); prints the final screen and sets $status to the program's exit status.
run_keys() {
  printf "$1" | timeout 20 "$BIN"
  status=${PIPESTATUS[1]}
}
# The same bytes from a file.
run_keys_from_file() {
  printf "$1" >"$TMP/keys"
  timeout 20 "$BIN" <"$TMP/keys"
  status=$?
}

# row FILE N: row N of a saved screen.
row() { sed -n "$2p" "$1"; }

# What every final screen is: 25 lines ended by LF, valid UTF-8, no control or escape bytes, no
# trailing blanks.
check_screen() {
  local name=$1 file=$2
  [ "$(wc -l <"$file")" -eq 25 ] || fail "$name: $(wc -l <"$file") lines, not 25"
  [ -z "$(tail -c 1 "$file")" ] || fail "$name: the last line has no LF"
  LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$file" && fail "$name: control or escape bytes"
  [ "$(tr -d '\000' <"$file" | wc -c)" -eq "$(wc -c <"$file")" ] || fail "$name: NUL bytes"
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$name: not valid UTF-8"
  grep -q ' $' "$file" && fail "$name: trailing blanks"
  return 0
}

check_rows() {
  local name=$1 file=$2 first=$3
  shift 3
  local n=$first expected
  for expected in "$@"; do
    [ "$(row "$file" "$n")" = "$expected" ] || fail "$name: row $n is '$(row "$file" "$n")'"
    n=$((n + 1))
  done
}

BANNER=(
  "                         Software by TORQUEWRIGHT"
  "                            SPROCKETMATIC  v1.1"
)
MENU=(
  "  PRESS KEY TO SELECT"
  "  (1)  TOP KART SPEED                          (A)  ABOUT"
  "  (2)  PEAK ENGINE RPM                         (C)  CONTACTING THE AUTHOR"
  "  (3)  TIRE CIRCUMFERENCE                      (H)  HELP FILE"
  "  (4)  DRIVER TEETH                            (R)  REGISTERING"
  "  (5)  DRIVEN TEETH"
  "  (6)  CALCULATE MISSING VALUE                 (ESC)  QUIT"
  "  (7)  GENERATE RPM vs SPEED vs GEAR TABLE"
  "  (8)  GEAR RATIO CHART"
  ""
)

# Esc at the menu: the main screen stays, exit status 0.
run_keys "$TO_MENU\\033" >"$TMP/esc"
[ "$status" -eq 0 ] || fail "Esc at the menu: exit status $status"
check_screen "Esc at the menu" "$TMP/esc"
check_rows "Esc at the menu" "$TMP/esc" 1 "${BANNER[@]}" ""
check_rows "Esc at the menu" "$TMP/esc" 13 "${MENU[@]}"

# The same bytes from a file give the same screen.
run_keys_from_file "$TO_MENU\\033" >"$TMP/esc_file"
[ "$status" -eq 0 ] || fail "Esc from a file: exit status $status"
cmp -s "$TMP/esc" "$TMP/esc_file" || fail "Esc from a file: not the screen of a pipe"

# Keys after Esc are never read; the program ends at Esc all the same.
run_keys "$TO_MENU\\033x9\\033[A" >"$TMP/esc_more"
[ "$status" -eq 0 ] || fail "keys after Esc: exit status $status"
cmp -s "$TMP/esc" "$TMP/esc_more" || fail "keys after Esc changed the screen"

# Empty input ends the program at its first wait.
for source in pipe file; do
  if [ $source = pipe ]; then run_keys "" >"$TMP/empty"; else run_keys_from_file "" >"$TMP/empty"; fi
  [ "$status" -eq 0 ] || fail "empty input from a $source: exit status $status"
  check_screen "empty input from a $source" "$TMP/empty"
  check_rows "empty input from a $source" "$TMP/empty" 1 "${BANNER[@]}"
done

# A key that arrives late is still a key: the input ends only at its true end, and nothing is
# written before the program ends.
{
  printf '%b' "$TO_MENU"
  sleep 0.5
  [ -s "$TMP/late" ] && echo "written early" >"$TMP/late_flag"
  printf '\033'
} | timeout 20 "$BIN" >"$TMP/late"
status=${PIPESTATUS[1]}
[ "$status" -eq 0 ] || fail "late Esc: exit status $status"
[ -e "$TMP/late_flag" ] && fail "output was written while the program ran"
cmp -s "$TMP/esc" "$TMP/late" || fail "late Esc: not the screen of Esc typed ahead"

# A final screen that cannot be written is no success: one line on standard error, status 74.
# check_lost NAME: the program's stderr is in $TMP/lost, its exit status in $status.
check_lost() {
  local name=$1
  [ "$status" -eq 74 ] || fail "$name: exit status $status, not 74"
  [ "$(wc -l <"$TMP/lost")" -eq 1 ] || fail "$name: not one line on standard error"
  grep -q "the final screen could not be written to standard output" "$TMP/lost" ||
    fail "$name: standard error says '$(cat "$TMP/lost")'"
}
printf 'i\r\033' | timeout 20 "$BIN" >/dev/full 2>"$TMP/lost"
status=${PIPESTATUS[1]}
check_lost "standard output full"
printf 'i\r\033' | timeout 20 "$BIN" >&- 2>"$TMP/lost"
status=${PIPESTATUS[1]}
check_lost "standard output closed"
# The reader has gone before the program writes; with SIGPIPE ignored the write fails instead.
(
  trap '' PIPE
  { sleep 0.3; printf 'i\r\033'; } | timeout 20 "$BIN" 2>"$TMP/lost" | true
  echo "${PIPESTATUS[1]}" >"$TMP/lost_status"
)
status=$(cat "$TMP/lost_status")
check_lost "a pipe without a reader"

# Standard input that cannot be read (a directory: EISDIR) is not the end of the input: one line
# on standard error saying so, status 74, and the screen reached so far (the start) written.
timeout 20 "$BIN" <"$TMP" >"$TMP/unread" 2>"$TMP/unread_err"
status=$?
[ "$status" -eq 74 ] || fail "a directory on standard input: exit status $status, not 74"
[ "$(cat "$TMP/unread_err")" = \
  "sprocketmatic: the keys could not be read from standard input: Is a directory" ] ||
  fail "a directory on standard input: standard error says '$(cat "$TMP/unread_err")'"
check_screen "a directory on standard input" "$TMP/unread"
grep -q "ENTER 'm' FOR" "$TMP/unread" || fail "a directory on standard input: not the start screen"

# A closed standard input is not an empty one: the same, saying that it is closed.
timeout 20 "$BIN" <&- >"$TMP/closed" 2>"$TMP/closed_err"
status=$?
[ "$status" -eq 74 ] || fail "a closed standard input: exit status $status, not 74"
[ "$(cat "$TMP/closed_err")" = \
  "sprocketmatic: the keys could not be read from standard input: standard input is closed" ] ||
  fail "a closed standard input: standard error says '$(cat "$TMP/closed_err")'"
cmp -s "$TMP/unread" "$TMP/closed" || fail "a closed standard input: not the start screen"

# Started through a link named otherwise, the program still calls itself by its own name, in the
# stream's messages and in the command line's alike.
ln -s "$(realpath "$BIN")" "$TMP/kart"
timeout 20 "$TMP/kart" <"$TMP" >/dev/null 2>"$TMP/linked_err"
timeout 20 "$TMP/kart" --bogus </dev/null >/dev/null 2>>"$TMP/linked_err"
[ "$(cat "$TMP/linked_err")" = "sprocketmatic: the keys could not be read from standard input: Is a directory
sprocketmatic: unknown argument '--bogus'
Try 'sprocketmatic --help'." ] || fail "started as 'kart': standard error says '$(cat "$TMP/linked_err")'"

finish "stream mode: all checks passed"
