#!/usr/bin/env bash
# Builds the libraries the WebAssembly build links, static, from Debian's own source packages
# (emscripten's ports download from outside). The prefix lives in the user's cache folder, keyed
# by the toolchain, the package versions and this script, so a fresh clone reuses it.
# Prints the prefix on its last line.
set -euo pipefail

SOURCES=(libsdl2 libsdl2-ttf libsdl2-image freetype)
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/brindlemoor
export NODE_PATH=/usr/share/nodejs  # emscripten's JS tools need acorn from there

# The distribution's own source entries, beside its binary ones.
ensure_source_entries() {
    local list=/etc/apt/sources.list.d/brindlemoor-src.sources
    apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Add a deb-src entry for the distribution (as root: $0), then run again." >&2
        exit 1
    fi
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    cat >"$list" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    apt-get update -q >/dev/null
}

source_version() {
    apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

version_key() {
    {
        emcc --version | head -1
        for package in "${SOURCES[@]}"; do echo "$package $(source_version "$package")"; done
        dpkg-query -W -f='${Version}\n' googletest nlohmann-json3-dev libcli11-dev
        cat "$0"
    } | sha256sum | cut -c1-12
}

configure_and_install() {
    local source=$1 log=$1.log
    shift
    if ! { emcmake cmake -S "$source" -B "$source/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
        cmake --build "$source/build-web" -j "${JOBS:-$(nproc)}" &&
        cmake --install "$source/build-web"; } >"$log" 2>&1; then
        tail -40 "$log" >&2
        echo "Building $(basename "$source") for the web failed" >&2
        exit 1
    fi
}

fetch() {
    (cd "$work" && apt-get source -q --download-only "$1" >/dev/null &&
        dpkg-source -x --no-check "$1"_*.dsc "$1" >/dev/null)
    echo "$work/$1"
}

# The game's one typeface is TrueType: FreeType registers only the modules that draw it, and the
# linker leaves out the other formats' drivers, their hinters and the distance-field and SVG
# renderers (a tenth of the download).
keep_truetype_modules() {
    local list=$1/include/freetype/config/ftmodule.h
    sed -i -E '/ (t1|cff|t1cid|pfr|t42|winfnt|pcf|bdf|psaux|pshinter|ft_sdf|ft_bitmap_sdf|ft_svg)_'\
'(driver|module|renderer)_class /d' "$list"
    if ! grep -q ' tt_driver_class ' "$list" || grep -q ' cff_driver_class ' "$list"; then
        echo "FreeType's module list $list is not as expected" >&2
        exit 1
    fi
}

# Header-only libraries need no build: the Debian copies with their CMake files, in the prefix.
install_header_libraries() {
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
    for config in /usr/share/cmake/nlohmann_json /usr/lib/cmake/CLI11 /usr/share/cmake/CLI11; do
        [ -d "$config" ] && cp -r "$config" "$prefix/share/cmake/"
    done
    return 0
}

# The CMake builds of SDL2_ttf and SDL2_image install no pkg-config files; the game finds its
# libraries through pkg-config on every platform.
write_pkg_config() {
    local name=$1 requires=$2
    cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
Name: $name
Description: $name, static, for the web
Version: $(source_version "$3" | sed 's/+.*//')
Requires: $requires
Libs: -L\${prefix}/lib -l$name
Cflags: -I\${prefix}/include/SDL2
PC
}

ensure_source_entries
prefix=$cache_root/web-deps-$(version_key)
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
rm -rf "$prefix"
mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/web-deps-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Debian ships emscripten's system libraries prebuilt in its own frozen cache: nothing to build.

echo "Building the web libraries into $prefix" >&2
configure_and_install "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
freetype=$(fetch freetype)
keep_truetype_modules "$freetype"
configure_and_install "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
configure_and_install "$(fetch libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF
configure_and_install "$(fetch libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
cp -r /usr/src/googletest "$work/googletest"
configure_and_install "$work/googletest" -DCMAKE_CXX_FLAGS=-fexceptions
write_pkg_config SDL2_ttf "sdl2 freetype2" libsdl2-ttf
write_pkg_config SDL2_image sdl2 libsdl2-image
install_header_libraries
touch "$prefix/.complete"
echo "$prefix"
