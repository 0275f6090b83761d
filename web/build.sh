#!/usr/bin/env bash
# The WebAssembly build: the libraries (cached, see build_deps.sh), then the given targets
# (default: the game), then the site in build/web/site/, everything a static host needs.
set -euo pipefail
cd "$(dirname "$0")/.."

export NODE_PATH=/usr/share/nodejs  # emscripten's JS tools need acorn from there
build=build/web/build
site=build/web/site
prefix=$(bash web/build_deps.sh | tail -1)

# A new library prefix needs a fresh configure: CMake keeps what it found in the old one.
if [ "$(cat "$build/deps-prefix" 2>/dev/null)" != "$prefix" ]; then
    rm -f "$build/CMakeCache.txt"
    mkdir -p "$build"
    echo "$prefix" >"$build/deps-prefix"
fi

launcher=""
if command -v ccache >/dev/null; then
    launcher=ccache
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
fi
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig emcmake cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" >/dev/null
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(brindlemoor)
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

rm -rf "$site"
mkdir -p "$site"
cp "$build"/brindlemoor.{js,wasm,data} web/{index.html,style.css,storage.js,offline.js,boot.js} \
    web/manifest.webmanifest "$site/"
for size in 192 512; do
    python3 web/make_icon.py content/art/icons/item_box.art "$size" "$site/icon-$size.png"
done
# A launcher may cut a maskable icon to a circle: its art stays inside the safe middle.
python3 web/make_icon.py content/art/icons/item_box.art 512 "$site/icon-maskable-512.png" --maskable
version="brindlemoor $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
hash=$(/usr/bin/python3 web/finish_site.py "$site" "$version")
echo "Site: $site ($version, $hash; $(du -sh --exclude='*.br' --exclude='*.gz' "$site" | cut -f1),"\
    "$(cat "$site"/*.br | wc -c) bytes in brotli)"
