#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and then starts the program (./build.sh run) or passes the tests
# (./build.sh test). Safe to run again: packages already there are not installed twice.
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ make cmake qt6-base-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core locales)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

build() {
    install_missing "${packages[@]}"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$(nproc)"
}

case "${1:-}" in
install) # further packages, for development tools (the fuzzer)
    shift
    install_missing "$@"
    ;;
run)
    build
    exec ./build/src/evaluacion
    ;;
test)
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 run|test|install package..." >&2
    exit 2
    ;;
esac
