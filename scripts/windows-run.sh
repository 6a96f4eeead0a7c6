#!/usr/bin/env bash
# windows-run.sh PROGRAM.exe [ARG...]: runs a cross-built Windows program under Wine, in the
# build's own Wine prefix, finding Qt's and the libraries' DLLs where they were cross-built.
# CTest runs every test of the windows preset through it. DISPLAY is the caller's (an Xvfb).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prefix=${SEEDQUIZ_WINDOWS_PREFIX:-$("$root/scripts/windows-libs.sh" --prefix)}
export WINEPREFIX=${WINEPREFIX:-$root/build/windows/wine-tests}
export WINEDEBUG=${WINEDEBUG:--all}
# no .NET or HTML engine to offer installing when the prefix is made, no menu entries on the
# Linux desktop for what is installed in the prefix
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
# Wine sees the whole file system as drive Z:
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }
dirs=("$prefix/encoders/bin" "$prefix/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix
    /usr/x86_64-w64-mingw32/lib)
path=
for d in "${dirs[@]}"; do
    [[ -d $d ]] && path+="$(windows_path "$d");"
done
export WINEPATH="$path${WINEPATH:-}"
# Wine hands the program no QT_* variable; the tests' WineEnvironment.cpp takes them back.
while IFS='=' read -r name _; do
    [[ $name == QT_* ]] && export "SEEDQUIZ_ENV_$name=${!name}"
done < <(env)
# The Wine server outlives the program: started here with none of this run's output pipes,
# since whoever reads them (CTest) would otherwise wait for the server to end as well.
wineserver -p 60 </dev/null >/dev/null 2>&1 || true

# A QtTest program's log through Wine's standard output arrives empty; it writes it to a file
# instead, shown once it ends.
if [[ $(basename "$1") == tst_*.exe && " $* " != *" -o "* ]]; then
    log=$(mktemp --suffix=.txt)
    status=0
    wine "$@" -o "$(windows_path "$log"),txt" || status=$?
    cat "$log" 2>/dev/null
    rm -f "$log"
    exit "$status"
fi
exec wine "$@"
