#!/usr/bin/env bash
# The bash completion: the subcommands first, then each one's options (once each, one unit system,
# one tire), the values of --format and --layout; every option it offers is one the program takes,
# and every option the program's help lists for a subcommand that means something there is offered.
# Usage: test_bash_completion.sh PROGRAM [KEY_ECHO]
set -uo pipefail
program=${1:?usage: test_bash_completion.sh PROGRAM}
completion=$(cd "$(dirname "$0")/../.." && pwd)/packaging/bash-completion/sprocketmatic
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
# shellcheck source=../../packaging/bash-completion/sprocketmatic
source "$completion"

# offered WORD...: what completing the last word of the command line offers.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _sprocketmatic
  echo "${COMPREPLY[*]}"
}

check() {
  local expected=$1
  shift
  local got
  got=$(offered "$@")
  [ "$got" = "$expected" ] || fail "completing '$*': '$got', not '$expected'"
}

check "solve speed-table ratio-chart --help --version" sprocketmatic ""
check "speed-table" sprocketmatic sp
check "--driver --driven" sprocketmatic ratio-chart --dr
check "--rpm --rows" sprocketmatic speed-table --imperial --r
check "--speed --rpm --tire --tire-diameter --driver --driven --format --crlf --help" \
  sprocketmatic solve --metric ""
check "--driver --driven" sprocketmatic speed-table --imperial --tire-diameter 10.7 --dr
check "text csv json svg" sprocketmatic ratio-chart --format ""
check "wide long" sprocketmatic speed-table --layout ""
check "csv" sprocketmatic ratio-chart --format = c
check "" sprocketmatic solve --speed ""
check "" sprocketmatic ratio-chart --driver 10 -- ""
# A subcommand's --help is its last argument: anything after it is refused, so nothing is offered.
check "" sprocketmatic solve --help ""
check "" sprocketmatic speed-table --imperial -h --
check "" sprocketmatic ratio-chart --help --format ""
check "" sprocketmatic ratio-chart -- --layout ""
# Without a subcommand the program takes --help or --version alone: nothing after them, no values.
check "" sprocketmatic --help ""
check "" sprocketmatic --format ""
check "solve" sprocketmatic solve
check "--imperial --metric --rpm --tire --tire-diameter --driver --driven --format --crlf --help" \
  sprocketmatic solve --speed=48 ""
complete -p sprocketmatic | grep -q -- "-F _sprocketmatic" || fail "not registered for sprocketmatic"

# Every option offered for a subcommand is one it takes: never "unknown option".
for command in solve speed-table ratio-chart; do
  for option in $(offered sprocketmatic "$command" --); do
    errors=$("$program" "$command" "$option" 2>&1 >/dev/null)
    grep -q "unknown option" <<<"$errors" && fail "$command does not take $option: $errors"
  done
done

# Every option a subcommand's help lists is offered there, but those solve ignores.
for command in solve speed-table ratio-chart; do
  all=" $(offered sprocketmatic "$command" --) "
  for option in $("$program" "$command" --help | grep -o -- '--[a-z-]*' | sort -u); do
    [ "$command" = solve ] && [[ " --rows --columns --layout " == *" $option "* ]] && continue
    [[ $all == *" $option "* ]] || fail "completing $command does not offer $option"
  done
done

finish "bash completion: subcommands, options and formats, all taken by the program"
