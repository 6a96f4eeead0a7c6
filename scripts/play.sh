#!/usr/bin/env bash
# Sets up only what playing needs and starts the themed program in the folder that holds the
# bundled pictures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" --play

cd "$root/build/default"
echo "seedquiz: starting build/default/seedquiz"
exec ./seedquiz
