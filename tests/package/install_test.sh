#!/usr/bin/env bash
# The Debian package as a player gets it: built by cpack from this build tree, unpacked into a
# scratch root (no source tree beside it), its menu entry and metadata checked, and the unpacked
# game run headless from a folder of its own, where it must play from the content it brought
# and keep its save in the player's own data folder.
set -euo pipefail

build=${1:?usage: install_test.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/out/brindlemoor_*.deb)
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
dpkg -x "$deb" "$work/root"

fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.brindlemoor.Brindlemoor
for file in /usr/bin/brindlemoor /usr/share/brindlemoor/content/data/config.json \
    /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/man/man6/brindlemoor.6.gz; do
    grep -qx "$file" "$work/files" || fail "the package has no $file"
done
for side in 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${side}x${side}/apps/$id.png
    grep -qx "$icon" "$work/files" || fail "the package has no $icon"
    python3 - "$work/root$icon" "$side" <<'PNG' || fail "$icon is no ${side}x${side} PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "no PNG"
assert struct.unpack(">II", data[16:24]) == (int(sys.argv[2]),) * 2, "wrong size"
PNG
done
dpkg-deb --field "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "Depends does not name SDL"
grep -qx 'Exec=brindlemoor play' "$work/root/usr/share/applications/$id.desktop" ||
    fail "the menu entry does not start the game"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" ||
    fail "the menu entry is not valid"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" ||
    { cat "$work/as.log"; fail "the AppStream metadata is not valid"; }
# The manual page holds each command's options, read from the program itself.
zcat "$work/root/usr/share/man/man6/brindlemoor.6.gz" >"$work/manual"
for option in '\-\-dump' '\-\-smoke\-test' '\-\-minutes' '\-\-version'; do
    grep -qF -- "$option" "$work/manual" || fail "the manual page lacks $option"
done

# A value of the installed content changed, to see that the game reads that copy and not the
# source tree's it was built from.
config="$work/root/usr/share/brindlemoor/content/data/config.json"
sed -i 's/"max_enemy_each_lvl": *[0-9]*/"max_enemy_each_lvl": 9/' "$config"
grep -q '"max_enemy_each_lvl": 9' "$config" || fail "config.json no longer has max_enemy_each_lvl"
mkdir "$work/home" "$work/elsewhere"
echo '[{"wait": 12}, {"pause": true}]' >"$work/elsewhere/script.json"
(cd "$work/elsewhere" &&
    env -u BRINDLEMOOR_DATA_DIR -u XDG_DATA_HOME HOME="$work/home" \
        "$work/root/usr/bin/brindlemoor" run --headless --script script.json --dump dump.json)
python3 - "$work/elsewhere/dump.json" <<'DUMP' || fail "the installed game did not play from its own content"
import json, sys
battle = json.load(open(sys.argv[1]))["battle"]
assert battle and battle["max_enemy_each_lvl"] == 9, battle
DUMP
for file in data.dat prefs.json; do
    [ -s "$work/home/.local/share/brindlemoor/$file" ] || fail "no $file in the per-user folder"
done
[ "$(ls "$work/elsewhere")" = "$(printf 'dump.json\nscript.json')" ] ||
    fail "the game wrote into its working folder: $(ls "$work/elsewhere")"
echo "package: $(wc -l <"$work/files") paths, the installed game played from its own content"
