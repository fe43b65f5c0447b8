#!/usr/bin/env bash
# Makes the Debian package of a build with cpack and has lintian, Debian's own checker, look at
# it: the test fails on any error lintian reports.
# usage: package_lint_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "cpack made no .deb"; cat "$out/cpack.log"; exit 1; }
lintian --fail-on error --display-level '>=warning' "$deb"
