#!/usr/bin/env bash
# Sets everything up and runs the whole test suite: the licence and layout checks, the normal build, a
# packager's build (testing off, installed into a temporary folder), the sanitizer build, and
# a short run of the JPEG fuzz target. The packager's and the sanitizer builds treat warnings
# as errors; between them they compile everything.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/setup.sh default
echo "seedquiz: a licence on every file (reuse lint)"
reuse lint --quiet || { reuse lint; exit 1; }
scripts/format-check.sh
ctest --preset default -j "$(nproc)"

echo "seedquiz: a packager's build without tests, installed into a temporary folder"
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cmake --preset packager -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset packager -j "$(nproc)"
DESTDIR="$staging" cmake --install build/packager --prefix /usr >/dev/null
for installed in bin/seedquiz bin/seedquiz-plain bin/seedquiz-check bin/seedquiz-photo \
                 share/seedquiz/obr/3/0.jpg \
                 share/applications/seedquiz.desktop \
                 share/doc/seedquiz/copyright share/man/cs/man1/seedquiz.1.gz; do
    if [[ ! -e $staging/usr/$installed ]]; then
        echo "seedquiz: the packager's build did not install $installed" >&2
        exit 1
    fi
done
if [[ -n $(find build/packager -name 'tst_*' -type f -perm -u+x -print -quit) ]]; then
    echo "seedquiz: the packager's build built tests" >&2
    exit 1
fi

scripts/setup.sh asan -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ctest --preset asan -j "$(nproc)"

if [[ -f fuzz/CMakeLists.txt ]]; then
    scripts/setup.sh fuzz
    scripts/fuzz.sh 60
fi

# The Windows build under Wine, when its cross-built libraries are in the cache (one line
# otherwise: building them is scripts/windows.sh's first run, not this command's).
scripts/windows-test.sh --if-cached
