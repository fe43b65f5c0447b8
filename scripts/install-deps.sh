#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format lld
    # the fuzz targets: clang and its libFuzzer runtime
    clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-webengine-dev libgl-dev
    libcurl4-openssl-dev libssl-dev libzip-dev
    libhunspell-dev hunspell-en-us hunspell-en-gb hunspell-de-de hunspell-fr-classical
    hunspell-es hunspell-pl
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-pyftpdlib python3-openssl python3-cryptography python3-paramiko
    php-cli php-sqlite3 curl
    postgresql php-pgsql
    nginx php-fpm wrk pure-ftpd
    chromium python3-websocket
    xvfb xauth tidy libxml2-utils
    appstream desktop-file-utils dpkg-dev file lintian
    fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
