#!/usr/bin/env bash
# windows-run.sh PROGRAM.exe [ARG...]: runs a cross-built Windows program under Wine, in the
# build's own Wine prefix, finding Qt's and the libraries' DLLs where they were cross-built.
# CTest runs every test of the windows preset through it. DISPLAY is the caller's (an Xvfb).
set -euo pipefail
# shellcheck source=scripts/windows-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"
prefix=${SEEDQUIZ_WINDOWS_PREFIX:-$("$root/scripts/windows-libs.sh" --prefix)}
export WINEPREFIX=${WINEPREFIX:-$out/wine-tests}
export WINEDEBUG=${WINEDEBUG:--all}
# no .NET or HTML engine to offer installing when the prefix is made, no menu entries on the
# Linux desktop for what is installed in the prefix
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
read -ra runtime <<<"$(mingw_runtime_dirs)"
path=
for d in "$prefix/encoders/bin" "$prefix/bin" "${runtime[@]}"; do
    [[ -d $d ]] && path+="$(windows_path "$d");"
done
export WINEPATH="$path${WINEPATH:-}"
# Wine hands the program no QT_* variable; the tests' WineEnvironment.cpp takes them back.
while IFS='=' read -r name _; do
    [[ $name == QT_* ]] && export "SEEDQUIZ_ENV_$name=${!name}"
done < <(env)
# The Wine server and the system processes (services, explorer, device drivers) that the first
# program of a prefix starts outlive it and inherit its standard handles. Were those the pipes
# CTest reads, CTest would wait for them until its timeout; so the server is started with none
# of them and the program's output goes through a file, shown once it ends.
wineserver -p 60 </dev/null >/dev/null 2>&1 || true
output=$(mktemp --suffix=.out)
trap 'rm -f "$output"' EXIT
status=0
if [[ $(basename "$1") == tst_*.exe && " $* " != *" -o "* ]]; then
    # a QtTest program's log through Wine's standard output arrives empty: it goes to a file
    log=$(mktemp --suffix=.txt)
    wine "$@" -o "$(windows_path "$log"),txt" </dev/null >"$output" 2>&1 || status=$?
    cat "$output" "$log" 2>/dev/null
    rm -f "$log"
else
    wine "$@" >"$output" 2>&1 || status=$?
    cat "$output"
fi
exit "$status"
