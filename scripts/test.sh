#!/usr/bin/env bash
# Sets everything up and runs the whole test suite: the normal build, the sanitizer build,
# and a short run of the JPEG fuzz target.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/setup.sh default
ctest --preset default -j "$(nproc)"

scripts/setup.sh asan
ctest --preset asan -j "$(nproc)"

if [[ -f fuzz/CMakeLists.txt ]]; then
    scripts/setup.sh fuzz
    scripts/fuzz.sh 60
fi
