#!/usr/bin/env bash
# Sets everything up and starts the themed program in the folder that holds the bundled pictures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" default

build="$root/build/default"
program="$build/editions/themed/seedquiz"
if [[ ! -x $program ]]; then
    echo "seedquiz is not built yet: only the quiz core exists so far." >&2
    exit 1
fi
cd "$build"
exec "$program"
