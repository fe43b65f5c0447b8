#!/usr/bin/env bash
# scripts/build-sanitize.sh [TARGET...]: builds into build-sanitize/ (or $TAVO_BUILD_DIR) with
# clang, AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzer's coverage, no window: the one
# tree the sanitized tests and the fuzz targets share. Without targets it builds everything.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVO_BUILD_DIR:-$top/build-sanitize}
# A tree configured with another compiler cannot be switched in place.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
generator=()
command -v ninja >/dev/null && [ ! -f "$build/Makefile" ] && generator=(-G Ninja)
# Line tables are all a sanitizer's report needs to name file and line, and compile a fifth
# faster than full debug information.
CC=clang CXX=clang++ cmake -S "$top" -B "$build" "${generator[@]}" -DTAVO_SANITIZE=ON \
    -DTAVO_FUZZ=ON -DTAVO_BUILD_GUI=OFF -DTAVO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" -j2 "${targets[@]}"
