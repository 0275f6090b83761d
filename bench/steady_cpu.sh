#!/usr/bin/env bash
# CPU per frame of a running program between its 8th and 18th second (600 frames at 60 a
# second), after its start is over; with `click`, the window is clicked at (101, 393) at the
# 5th second first: on a 600 × 900 screen that is the game's settings button, which opens the
# settings dialog over the inventory. Needs a display and xdotool; see docs/performance.md.
#
#   bench/steady_cpu.sh none|click COMMAND...
set -euo pipefail
click=$1
shift
"$@" >/dev/null 2>&1 &
pid=$!
sleep 5
[ "$click" = click ] && xdotool mousemove 101 393 click 1
sleep 3
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 10
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
kill "$pid"
wait "$pid" 2>/dev/null || true
python3 -c "print('%.3f ms/frame' % (($after - $before) / $(getconf CLK_TCK) / 600 * 1000))"
