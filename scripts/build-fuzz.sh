#!/usr/bin/env bash
# Builds the fuzz targets, and tavo for their seeds, into build-fuzz/ (or $TAVO_BUILD_DIR):
# clang with AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzer's coverage, no window.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVO_BUILD_DIR:-$top/build-fuzz}
# A tree configured with another compiler cannot be switched in place.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
generator=()
command -v ninja >/dev/null && [ ! -f "$build/Makefile" ] && generator=(-G Ninja)
CC=clang CXX=clang++ cmake -S "$top" -B "$build" "${generator[@]}" -DTAVO_SANITIZE=ON \
    -DTAVO_FUZZ=ON -DTAVO_BUILD_GUI=OFF -DTAVO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
mapfile -t targets < <(sed 's/$/_fuzz/' "$build/fuzz/targets.txt")
cmake --build "$build" -j2 --target "${targets[@]}" tavo
