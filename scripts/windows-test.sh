#!/usr/bin/env bash
# The Windows build's tests under Wine: the project's unit and widget tests cross-built and run
# through scripts/windows-run.sh on a private Xvfb, then the installer and the installed
# programs seen from outside (tests/windows/tst_wine.cpp). Needs the cross-built libraries in
# the cache; without them it says so in one line and passes, since building them is
# scripts/windows.sh's long first run, not the test command's.
# The cross-built unit and widget tests run only with --unit: under Wine they take about a
# quarter of an hour, one window test at a time, and some of them still fail there.
# Usage: scripts/windows-test.sh [--if-cached] [--unit]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
say() { echo "seedquiz windows: $*"; }
jobs=${SEEDQUIZ_JOBS:-4}
if_cached=false
unit=false
for arg; do
    case $arg in
    --if-cached) if_cached=true ;;
    --unit) unit=true ;;
    *) echo "usage: scripts/windows-test.sh [--if-cached] [--unit]" >&2 && exit 2 ;;
    esac
done

prefix=$(scripts/windows-libs.sh --prefix)
if [[ ! -f $prefix/.complete ]]; then
    if $if_cached; then
        say "the Windows tests under Wine are skipped: the cross-built libraries are not in" \
            "${prefix%/*} (scripts/windows.sh builds them once: about 30 minutes at -j4)"
        exit 0
    fi
    say "the cross-built libraries are missing: run scripts/windows.sh first" >&2
    exit 1
fi
export SEEDQUIZ_WINDOWS_PREFIX=$prefix

t0=$SECONDS
scripts/windows.sh
out=$root/build/windows
version=$(sed -n 's/^project(seedquiz VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# One Xvfb of this run's own for the tests' windows, on a display number it picks itself.
rm -f "$out/xvfb.display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/xvfb.display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $out/xvfb.display ]] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$out/xvfb.display")
export WINEPREFIX=$out/wine-tests
cleanup() {
    WINEPREFIX=$out/wine-tests wineserver -k 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The server stays up for the whole run; then so do the system processes wineboot starts (a
# server that persists never ends them), none holding a test's output, and no test waits for
# them to start. The prefix is made once, with the display up, before the tests run in parallel.
wineserver -p </dev/null >/dev/null 2>&1 || true
HOME=$out/wine-home wineboot -i </dev/null >/dev/null 2>&1 || true
failed=0
if $unit; then
    say "building the unit and widget tests for Windows"
    cmake --build --preset windows -j "$jobs" >>"$out/cross.log"
    say "the unit and widget tests under Wine"
    t1=$SECONDS
    HOME=$out/wine-home ctest --preset windows -j "$jobs" --timeout 600 || failed=1
    say "unit and widget tests under Wine: $((SECONDS - t1)) s"
else
    say "the cross-built unit and widget tests are not run here (about 15 minutes under Wine," \
        "and some still fail there); scripts/windows-test.sh --unit runs them"
fi

say "the installer and the installed programs under Wine"
t2=$SECONDS
cmake --build build/default --target tst_wine -j "$jobs" >/dev/null
SEEDQUIZ_WINDOWS_INSTALLER=$out/seedquiz-setup-$version.exe SEEDQUIZ_WINE_ROOT=$out/wine-install \
    SEEDQUIZ_NATIVE_CHECK=$root/build/default/tools/check/seedquiz-check \
    build/default/tests/windows/tst_wine || failed=1
say "installed programs under Wine: $((SECONDS - t2)) s; all Windows tests: $((SECONDS - t0)) s"
exit "$failed"
