#!/usr/bin/env bash
# The same seeded, scripted headless run (crafts, box openings, merges, a boss call) by the
# desktop build and by the WebAssembly build under node: dump and save must match byte for byte.
# usage: determinism_test.sh NATIVE_BINARY NODE_JS
set -euo pipefail
native=$(realpath "$1")
node_js=$(realpath "$2")
script=$(cd "$(dirname "$0")" && pwd)/determinism_script.json
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    # Each run in its own folder under the same relative names, so no path tells them apart.
    (cd "$work/$name" && "$@" run --headless --seed 7 --no-tutorial --ads off --seconds 200 \
        --data-dir data --script "$script" --dump dump.json >/dev/null)
}

play native "$native"
play web node --no-experimental-fetch "$node_js"
status=0
for file in dump.json data/data.dat; do
    if ! cmp -s "$work/native/$file" "$work/web/$file"; then
        echo "determinism: $file differs between the desktop and the WebAssembly build" >&2
        diff <(tr ',' '\n' <"$work/native/$file") <(tr ',' '\n' <"$work/web/$file") | head -20 >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "determinism: dump and save identical on both builds"
exit "$status"
