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
cp "$build"/brindlemoor.{js,wasm,data} web/index.html web/boot.js web/manifest.webmanifest "$site/"
for size in 192 512; do
    python3 web/make_icon.py content/art/icons/item_box.art "$size" "$site/icon-$size.png"
done
files=$(cd "$site" && ls | sort)
version=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
list=$(printf '"./", '; for f in $files; do printf '"%s", ' "$f"; done | sed 's/, $//')
sed -e "s/@SITE_VERSION@/$version/" -e "s|@SITE_FILES@|$list|" web/service-worker.js \
    >"$site/service-worker.js"
echo "Site: $site ($(du -sh "$site" | cut -f1))"
