# shellcheck shell=bash
# Helpers for end-to-end tests that run the program in a tmux pane. Source it after setting
# $program (the program's absolute path); it makes $work (removed at exit) and the pane's wrapper.
# Each case sets $case (done by run_cases), then $sock and $dir through start.

: "${program:?set program before sourcing tmux_helpers.sh}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
menu="PRESS KEY TO SELECT"

# The pane runs this wrapper: the terminal's modes before and after the program, its exit status,
# its standard error, and its pid (the inner sh execs the program, so its pid is the program's).
cat >"$work/wrapper" <<'EOF'
#!/bin/sh
dir=$1
stty -g >"$dir/before"
sh -c 'echo $$ >"$1/pid"; exec "$2" 2>>"$1/stderr"' sh "$dir" "$2"
status=$?
stty -g >"$dir/after"
echo $status >"$dir/status"
exec sleep 600
EOF

# Commands for the new server, run in the same tmux invocation as new-session (so before the pane
# has written anything), each introduced by ';'.
pane_setup=()

# start_in COLUMNS ROWS [ENV ARGUMENTS]: a fresh tmux server running the program in a window of
# that size, its environment changed by env's arguments (TERM=x, -u TERM).
start_in() {
  local columns=$1 rows=$2
  shift 2
  sock="sprk-e2e-$$-$case"
  dir="$work/$case"
  mkdir -p "$dir"
  # A case may start the program more than once: nothing of an earlier run may pass for this one's.
  rm -f "$dir/before" "$dir/after" "$dir/status" "$dir/pid" "$dir/stderr"
  tmux -L "$sock" -f /dev/null new-session -d -x "$columns" -y "$rows" \
    "env $* sh '$work/wrapper' '$dir' '$program'" ${pane_setup[@]+"${pane_setup[@]}"}
}
start() { start_in 80 25 ${1:+"TERM=$1"}; }  # start [TERM]: the program in an 80x25 window
t() { tmux -L "$sock" "$@"; }
stop_server() {  # this case's server only, and its socket
  tmux -L "$sock" kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"
}
capture() { t capture-pane -p "$@"; }
# grep without -q reads all its input, so the writer never dies of SIGPIPE under pipefail.
shows() { capture | grep -F -- "$1" >/dev/null; }
pid() { cat "$dir/pid"; }
row_is() { [ "$(capture | sed -n "$1p")" = "$2" ]; }  # row_is N|FIRST,LAST TEXT
cursor_is() { [ "$(t display -p '#{cursor_x},#{cursor_y} #{cursor_flag}')" = "$1" ]; }
alternate_screen() { [ "$(t display -p '#{alternate_on}')" = "$1" ]; }
stderr_has() { grep -sF -- "$1" "$dir/stderr" >/dev/null; }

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

run_cases() {  # runs every function named case_*, each on its own server; fails if any failed
  # Each case in a subshell of its own, not inside a condition, so that set -e holds within it.
  local failed=0 status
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
  return $failed
}
