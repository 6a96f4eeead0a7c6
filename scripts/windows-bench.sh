#!/usr/bin/env bash
# The Windows build's benchmark under Wine (bench/WineStartup.cpp): the quiz's start page
# mapped against a one-label Qt window built the same way, and the installer's size. Needs
# the installer made by scripts/windows.sh. Usage: scripts/windows-bench.sh [RUNS]
set -euo pipefail
# shellcheck source=scripts/windows-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"
cd "$root"
version=$(project_version)
if [[ ! -f $out/seedquiz-setup-$version.exe ]]; then
    echo "seedquiz windows: no installer yet; scripts/windows.sh makes it" >&2
    exit 1
fi
SEEDQUIZ_WINDOWS_PREFIX=$(scripts/windows-libs.sh --prefix)
export SEEDQUIZ_WINDOWS_PREFIX
export PKG_CONFIG_LIBDIR=$SEEDQUIZ_WINDOWS_PREFIX/lib/pkgconfig
cmake --build --preset windows --target seedquiz-bench-label >/dev/null
rm -rf "$out/bench-folder"
cp -r "$out/seedquiz" "$out/bench-folder"
cp "$out/cross/seedquiz-bench-label.exe" "$out/bench-folder/"
cmake --build build/default --target seedquiz-bench-wine >/dev/null
build/default/tests/windows/seedquiz-bench-wine "$out/bench-folder" "$out/seedquiz-setup-$version.exe" \
    "${1:-7}"
