#!/bin/sh
# Measures the CPU time the program uses while it waits for a key: starts it in tmux at
# 80x25 on the demo files, lets the main menu settle, then reads the process's user and
# system time (from /proc) before and after ten seconds of waiting, with the clock on the
# screen ticking. Prints the CPU time used; a waiting program should use next to none.
# Usage: idle-cpu.sh [BINARY]
root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(cd "$(dirname "${1:-build/bench/quarvo}")" && pwd)/$(basename "${1:-build/bench/quarvo}")
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: no idle measurement" >&2; exit 0; }
[ -r /proc/self/stat ] || { echo "no /proc: no idle measurement" >&2; exit 0; }
work=$(mktemp -d) || exit 1
session="quarvo-idle-$$"
trap 'tmux kill-session -t "$session" 2>/dev/null; rm -rf "$work"' EXIT
cp "$root"/demo/* "$work"/
tmux new-session -d -s "$session" -x 80 -y 25 -c "$work" "TERM=xterm-256color '$binary'"
sleep 2
pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
# The pane runs a shell that starts the program, or the program itself.
child=$(pgrep -P "$pid" -x quarvo 2>/dev/null | head -1)
[ -n "$child" ] && pid=$child
# The time the process has run, in nanoseconds (/proc/PID/schedstat), else in clock ticks.
cpu_ns() {
  if [ -r "/proc/$1/schedstat" ]; then
    awk '{ print $1 }' "/proc/$1/schedstat"
  else
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.0f\n", ($14 + $15) * 1e9 / hz }' "/proc/$1/stat"
  fi
}
before=$(cpu_ns "$pid") || exit 1
sleep 10
after=$(cpu_ns "$pid") || exit 1
awk -v used="$((after - before))" 'BEGIN { printf "idle: %.2f ms of CPU time in 10 s of waiting at the main menu\n", used / 1e6 }'
