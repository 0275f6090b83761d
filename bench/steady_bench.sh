#!/usr/bin/env bash
# The steady frame against the floor, in one run: on each renderer the floor, then the battle, the
# settings dialog and the advertisement question of each build given, then the floor again, each
# read by bench/steady_cpu.sh. Needs a display of 600 × 900 (the settings button's place) and
# xdotool; see docs/performance.md.
#
#   xvfb-run -a -s "-screen 0 600x900x24" bench/steady_bench.sh BUILD [PREVIOUS_BUILD]
set -euo pipefail
here=$(dirname "$0")
floor=$1/bench/floor
for renderer in software gpu; do
    echo "floor $renderer $("$here/steady_cpu.sh" none "$floor" --frames 2000 --renderer "$renderer")"
    for build in "$@"; do
        for screen in battle settings question; do
            data=$(mktemp -d)
            ads=off click=none
            [ "$screen" = settings ] && click=click
            [ "$screen" = question ] && ads=local
            echo "$build $renderer $screen $("$here/steady_cpu.sh" "$click" "$build/brindlemoor" play \
                --data-dir "$data/s" --ads "$ads" --no-tutorial --mute --renderer "$renderer")"
            rm -rf "$data"
        done
    done
    echo "floor $renderer $("$here/steady_cpu.sh" none "$floor" --frames 2000 --renderer "$renderer")"
done
