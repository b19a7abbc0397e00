# shellcheck shell=bash
# What the install and package tests ask of the program wherever it was installed: its version,
# the worked example in stream mode and by the solve subcommand, its manual page (plain or gzipped)
# rendering with man, and its bash completion. Source it after tests/support/checks.sh.
# Usage: check_installed_program PROGRAM PAGE; check_installed_completion FILE

# The version as cmake/version.cmake writes it, the one place it is written.
project_version() {
  sed -n 's/^set(SPROCKETMATIC_VERSION \(.*\))$/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../cmake/version.cmake"
}

check_installed_program() {
  local program=$1 page=$2 screen rendered
  [ -x "$program" ] || fail "$program is not an executable program"
  [ "$("$program" --version)" = "sprocketmatic $(project_version)" ] || fail "--version"
  screen=$(printf 'i\r4 10\r5 80\r3 33.5\r2 12000\r6\033' | "$program")
  grep -q "TOP KART SPEED =  48 mph" <<<"$screen" || fail "stream run: $screen"
  [ "$("$program" solve --imperial --rpm 12000 --tire 33.5 --driver 10 --driven 80 --format csv |
    sed -n 2p)" = top_speed,48,mph,calculated ] || fail "the solve subcommand"
  [ -f "$page" ] || fail "no manual page $page"
  rendered=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l $page"
  grep -q "^STREAM MODE$" <<<"$rendered" || fail "the manual page renders: $rendered"
}

# The completion, loaded by bash as bash-completion loads it, completes the subcommands.
check_installed_completion() {
  local file=$1 offered
  [ -f "$file" ] || fail "no bash completion $file"
  # shellcheck disable=SC2016 # expanded by the inner bash
  offered=$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(sprocketmatic r); COMP_CWORD=1
    _sprocketmatic; echo "${COMPREPLY[*]}"' bash "$file") || fail "bash cannot load $file"
  [ "$offered" = "ratio-chart" ] || fail "the completion offers '$offered' for 'r'"
}
