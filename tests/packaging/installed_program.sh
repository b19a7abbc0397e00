# shellcheck shell=bash
# What the install and package tests ask of the program wherever it was installed: its version,
# the worked example in stream mode, its manual page (plain or gzipped) rendering with man.
# Source it after tests/support/checks.sh. Usage: check_installed_program PROGRAM PAGE
check_installed_program() {
  local program=$1 page=$2 screen rendered
  [ -x "$program" ] || fail "$program is not an executable program"
  [ "$("$program" --version)" = "sprocketmatic 1.1.0" ] || fail "--version"
  screen=$(printf 'i\r4 10\r5 80\r3 33.5\r2 12000\r6\033' | "$program")
  grep -q "TOP KART SPEED =  48 mph" <<<"$screen" || fail "stream run: $screen"
  [ -f "$page" ] || fail "no manual page $page"
  rendered=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l $page"
  grep -q "^STREAM MODE$" <<<"$rendered" || fail "the manual page renders: $rendered"
}
