#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for SECONDS each (`./dev fuzz`, `./dev test`).
# Each works on a copy of its seeds in the build folder, so the seeds in the repository are never
# rewritten; what a run adds to that copy is kept for the next run. Exits 1 when a target found
# a fault, naming the input that shows it.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: ./dev fuzz [seconds per target, default 60]" >&2
    exit 2
fi
bin="$PWD/build/fuzz/fuzz"
runs=build/fuzz/runs
failed=0
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    target="$bin/${name}_fuzz"
    work="$runs/$name"
    rm -rf "$work/faults"
    mkdir -p "$work/corpus" "$work/faults"
    cp -p "$seeds"* "$work/corpus/"
    # A single input that runs longer than 10 s or takes more than 2 GB is a fault too.
    (cd "$work" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix=faults/ -print_final_stats=1 corpus >log 2>&1)
    status=$?
    runs_done=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/log")
    if [ "$status" -eq 0 ]; then
        echo "fuzz $name: ${runs_done:-0} inputs in ${seconds} s, no fault"
        continue
    fi
    failed=1
    echo "fuzz $name: FAULT (exit $status); the end of $work/log:" >&2
    tail -n 30 "$work/log" | sed 's/^/  /' >&2
    for input in "$work"/faults/*; do
        [ -e "$input" ] && echo "  reproduce: build/fuzz/fuzz/${name}_fuzz $input" >&2
    done
done
exit "$failed"
