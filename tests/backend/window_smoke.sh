#!/usr/bin/env bash
# Window smoke test: opens the real game under Xvfb, presses F12 and clicks its settings button
# with real X events, and checks that the key saved its screenshot, that the click reached that
# button and that the window's screenshot is not blank.
set -euo pipefail

binary=${1:?usage: window_smoke.sh path/to/brindlemoor}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shot="$work/window.png"

# Inside the X session: start the game, wait for its window, click the button, wait for the end.
cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
binary=$1 shot=$2 log=$3
# No tutorial and no advertisements: their bubble, start cover and question would cover the button.
"$binary" play --no-tutorial --ads off --smoke-test "$shot" --data-dir "${shot%/*}/data" >"$log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Brindlemoor$' | head -n 1)
# The game prints where the button is once the battle screen is up.
for _ in $(seq 1 200); do
    target=$(sed -n 's/^target \([0-9]*\) \([0-9]*\)$/\1 \2/p' "$log" | head -n 1)
    [ -n "$target" ] && break
    sleep 0.1
done
[ -n "$target" ] || { echo "no target announced"; kill "$game"; exit 1; }
read -r x y <<<"$target"
# A real key press first: F12 saves a screenshot into the data folder.
xdotool key --window "$window" F12
sleep 0.3
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
sleep 0.2
xdotool mouseup 1
wait "$game"
SESSION

status=0
SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1024x900x24" \
    bash "$work/session.sh" "$binary" "$shot" "$work/game.log" || status=$?
cat "$work/game.log"
[ "$status" -eq 0 ] || { echo "FAIL: the game or the session ended with $status"; exit 1; }
[ -s "$work/data/screenshots/screenshot-0001.png" ] || { echo "FAIL: F12 saved no screenshot"; exit 1; }
grep -qx "clicked" "$work/game.log" || { echo "FAIL: the click did not reach the button"; exit 1; }
[ -s "$shot" ] || { echo "FAIL: no screenshot"; exit 1; }
colours=$(sed -n 's/^screenshot .*, \([0-9]*\) colours$/\1/p' "$work/game.log")
[ "${colours:-0}" -ge 16 ] || { echo "FAIL: the screenshot is blank (${colours:-0} colours)"; exit 1; }
echo "PASS: F12 saved a screenshot; click reached the button; screenshot has $colours colours"
