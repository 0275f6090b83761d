#!/usr/bin/env bash
# Record and replay: plays a scripted session in a real window under Xvfb (taps, a drag, keys,
# a pause, the bug report key, a resize) with `play --record`, then checks that `run --replay`
# ends in the very save, settings and dump the window quit with, that `play --replay` shows it to
# the same save, that the bug report's recording replays, and that a recording of another build,
# one cut short, one with a file that is no save and a folder that already holds a save are
# refused without a crash.
set -euo pipefail

binary=${1:?usage: window_replay.sh path/to/brindlemoor}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A save with some progress to start from.
"$binary" run --seconds 20 --no-tutorial --data-dir "$work/window" >/dev/null

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
binary=$1 work=$2
"$binary" play --record "$work/session.rec" --data-dir "$work/window" --no-tutorial --mute \
    --dump "$work/window.json" >"$work/play.log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Brindlemoor$' | head -n 1)
sleep 1
for _ in 1 2 3 4; do xdotool mousemove --window "$window" 225 300 click 1; sleep 0.15; done
xdotool key --window "$window" c c c 2 F9
sleep 0.3
xdotool windowsize "$window" 500 900
sleep 0.4
xdotool mousemove --window "$window" 250 450 mousedown 1 mousemove --window "$window" 260 600 mouseup 1
sleep 0.2
xdotool key --window "$window" p
sleep 0.3
xdotool key --window "$window" p
sleep 0.3
# The game is gone at once: the key's release would go to a window no longer there.
xdotool keydown --window "$window" ctrl+q
wait "$game"
# The same session again in a window, from the recording alone.
"$binary" play --replay "$work/session.rec" --data-dir "$work/shown" --mute >"$work/shown.log" 2>&1
SESSION

status=0
SDL_AUDIODRIVER=dummy timeout 90 xvfb-run -a -s "-screen 0 1024x1000x24" \
    bash "$work/session.sh" "$binary" "$work" || status=$?
cat "$work/play.log" "$work/shown.log"
[ "$status" -eq 0 ] || fail "the window session ended with $status"
grep -q '^k f9$' "$work/session.rec" || fail "the recording holds no F9"
grep -q '^s 500 900$' "$work/session.rec" || fail "the recording holds no resize"

"$binary" run --replay "$work/session.rec" --data-dir "$work/headless" --dump "$work/headless.json" ||
    fail "the headless replay failed"
for file in data.dat data.dat.bak prefs.json; do
    cmp "$work/window/$file" "$work/headless/$file" || fail "the headless replay's $file differs"
    cmp "$work/window/$file" "$work/shown/$file" || fail "the window replay's $file differs"
done
# The log names the folders and the window's renderer; everything else is the game's state.
python3 - "$work/window.json" "$work/headless.json" <<'PYTHON' || fail "the dumps differ"
import json, sys
window, headless = (json.load(open(path)) for path in sys.argv[1:])
for dump in (window, headless):
    dump.pop("log")
sys.exit(0 if window == headless else 1)
PYTHON

report=$(find "$work/window/bug-reports" -mindepth 1 -maxdepth 1 -type d | head -n 1)
for file in recording.txt screenshot.png log.txt; do
    [ -s "$report/$file" ] || fail "the bug report has no $file"
done
"$binary" run --replay "$report/recording.txt" --data-dir "$work/report" ||
    fail "the bug report's recording does not replay"

# Refusals: a clear message and a non-zero exit, never a crash or a save written over.
refused() {
    local expected=$1 output code=0
    shift
    output=$("$binary" run "$@" 2>&1) || code=$?
    [ "$code" -eq 1 ] || fail "'$*' exited $code, not 1: $output"
    grep -q "$expected" <<<"$output" || fail "'$*' said: $output"
}
sed '2s/"build":"[^"]*"/"build":"0.0.0-other"/' "$work/session.rec" >"$work/other-build.rec"
refused "recorded by build 0.0.0-other" --replay "$work/other-build.rec" --data-dir "$work/b"
sed '2s/"content":"[^"]*"/"content":"0000000000000000"/' "$work/session.rec" >"$work/other.rec"
refused "other content" --replay "$work/other.rec" --data-dir "$work/c"
refused "not empty" --replay "$work/session.rec" --data-dir "$work/headless"
sed '2s/"files":{/"files":{"other.txt":"YQ==",/' "$work/session.rec" >"$work/other-file.rec"
refused "no save or settings" --replay "$work/other-file.rec" --data-dir "$work/f"
head -c 100 "$work/session.rec" >"$work/cut-header.rec"
refused "cut short" --replay "$work/cut-header.rec" --data-dir "$work/d"
size=$(stat -c %s "$work/session.rec")
head -c $((size * 2 / 3)) "$work/session.rec" >"$work/cut.rec"
"$binary" run --replay "$work/cut.rec" --data-dir "$work/e" 2>"$work/cut.log" ||
    fail "a recording cut short does not replay: $(cat "$work/cut.log")"
grep -q "cut short" "$work/cut.log" || fail "a recording cut short is not said to be so"
echo "PASS: replays in the window and headless end in the window's save; refusals are clear"
