#!/usr/bin/env bash
# Sets everything up and starts the themed program in the folder that holds the bundled pictures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" default

build="$root/build/default"
program="$build/seedquiz"
cd "$build"
exec "$program"
