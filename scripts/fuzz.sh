#!/usr/bin/env bash
# Runs the JPEG fuzz target over a scratch copy of the seed corpus; fails when it finds a crash.
# Usage: scripts/fuzz.sh [seconds]   (default 60; build first with scripts/setup.sh fuzz)
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target="$root/build/fuzz/fuzz/fuzz_jpegpicture"

if [[ ! $seconds =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [seconds]" >&2
    exit 2
fi
if [[ ! -x $target ]]; then
    echo "$target is not built: run scripts/setup.sh fuzz" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$root/fuzz/corpus" "$work/corpus"
# Crashing inputs outlive the scratch folder.
artifacts="$root/build/fuzz/artifacts"
mkdir -p "$artifacts"

status=0
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$target" -max_total_time="$seconds" -timeout=30 -artifact_prefix="$artifacts/" \
    "$work/corpus" >"$work/log" 2>&1 || status=$?
if ((status != 0)); then
    tail -n 60 "$work/log" >&2
    echo "fuzz_jpegpicture failed with status $status; the input is in $artifacts" >&2
    exit "$status"
fi
grep -E '^#[0-9]+[[:space:]]+DONE' "$work/log" | tail -n 1
grep -E '^Done [0-9]+ runs' "$work/log" | tail -n 1
