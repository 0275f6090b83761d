#!/usr/bin/env bash
# A save taken from the desktop build to the WebAssembly build (under node) and back with
# `export` and `import`: the web build goes on from the desktop's save exactly as the desktop
# does (same dump, same save), and the save it exports plays on the desktop as the desktop's own.
# usage: transfer_test.sh NATIVE_BINARY NODE_JS
set -euo pipefail
native=$(realpath "$1")
node_js=$(realpath "$2")
script=$(cd "$(dirname "$0")" && pwd)/determinism_script.json
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/desktop" "$work/web" "$work/back"

desktop() { "$native" "$@"; }
web() { node --no-experimental-fetch "$node_js" "$@"; }
# A seeded headless run over ./data, in the folder the caller stands in, so no path differs.
play() {
    local build=$1 dump=$2
    shift 2
    "$build" run --headless --seed 7 --no-tutorial --ads off --data-dir data --dump "$dump" "$@" \
        >/dev/null
}

# The desktop plays the scripted game and exports it; the web build imports that file.
(cd "$work/desktop" && play desktop first.json --seconds 200 --script "$script" &&
    desktop export ../desktop-save.json --data-dir data >/dev/null)
(cd "$work/web" && web import ../desktop-save.json --data-dir data >/dev/null)

# Both go on from the same save.
(cd "$work/desktop" && play desktop on.json --seconds 60 && cp data/data.dat on.dat)
(cd "$work/web" && play web on.json --seconds 60 && cp data/data.dat on.dat &&
    web export ../web-save.json --data-dir data >/dev/null)
# Back on the desktop, in a folder of its own, from the web build's export.
(cd "$work/back" && desktop import ../web-save.json --data-dir data >/dev/null &&
    play desktop back.json --seconds 30)
(cd "$work/desktop" && play desktop back.json --seconds 30)

status=0
same() {
    if ! cmp -s "$1" "$2"; then
        echo "transfer: $1 and $2 differ" >&2
        diff <(tr ',' '\n' <"$1") <(tr ',' '\n' <"$2") | head -20 >&2
        status=1
    fi
}
same "$work/desktop/on.json" "$work/web/on.json"
same "$work/desktop/on.dat" "$work/web/on.dat"
same "$work/desktop/back.json" "$work/back/back.json"
[ "$status" -eq 0 ] && echo "transfer: desktop -> web -> desktop plays the same save the same"
exit "$status"
