#!/usr/bin/env bash
# The web part of `./dev test`: the engine and game unit tests built for WebAssembly and run
# under node, the same scripted run on both builds, and the site in headless Chromium (its
# checks, then its first visit over a paced 4G link).
# usage: test.sh NATIVE_BINARY (the desktop build's game, for the cross-platform run)
set -euo pipefail
cd "$(dirname "$0")/.."
native=$1

bash web/build.sh brindlemoor brindlemoor_node engine_tests backend_tests game_tests
# Cases labelled native-only (their names start with NativeOnly) need a desktop's processes or
# files (see web/web.cmake).
(cd build/web/build && ctest -LE native-only -j "${JOBS:-$(nproc)}" --output-on-failure)
bash web/determinism_test.sh "$native" build/web/build/brindlemoor_node.js
bash web/transfer_test.sh "$native" build/web/build/brindlemoor_node.js
python3 web/browser_test.py build/web/site
python3 web/first_load_test.py build/web/site
