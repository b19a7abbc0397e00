#!/usr/bin/env bash
# CPU time the program uses while it waits at the menu for 10 seconds in a tmux pane: it must
# block, not poll. Fails at 10 ms or more. Usage: idle_cpu.sh PROGRAM
set -euo pipefail
bin=$(realpath "${1:?usage: idle_cpu.sh PROGRAM}")
sock="sprk-idle-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"' EXIT
idle_seconds=10

tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 "exec '$bin'"
shows() { tmux -L "$sock" capture-pane -p | grep -F -- "$1" >/dev/null; }
for _ in $(seq 100); do
  shows "PRESS KEY TO SELECT" && break
  # A unit question first, if the program asks one.
  if shows "ENTER 'm' FOR"; then tmux -L "$sock" send-keys i Enter; fi
  sleep 0.05
done
shows "PRESS KEY TO SELECT" || { echo "idle_cpu: the menu did not appear"; exit 1; }
pid=$(tmux -L "$sock" display -p '#{pane_pid}')

ticks=$(getconf CLK_TCK)
cpu_ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }  # utime + stime
cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }
start_ticks=$(cpu_ticks)
start_ns=$(cpu_ns)
sleep "$idle_seconds"
used_ms=$(( ($(cpu_ticks) - start_ticks) * 1000 / ticks ))
used_us=$(( ($(cpu_ns) - start_ns) / 1000 ))
echo "CPU time at the menu over ${idle_seconds} s: ${used_ms} ms (utime+stime)," \
  "${used_us} us on CPU (schedstat)"
if [ "$used_ms" -ge 10 ]; then
  echo "idle_cpu: FAIL, 10 ms or more"
  exit 1
fi
