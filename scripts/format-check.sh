#!/usr/bin/env bash
# Fails, naming each place, when a tracked C++ file is not laid out as .clang-format says.
# Usage: scripts/format-check.sh [clang-format program]   (default: clang-format)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

formatter=${1:-clang-format}
# Versions lay out some constructs differently; the layout is the one Debian bookworm's gives.
echo "seedquiz: checking the layout of the C++ files with $("$formatter" --version)"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run --Werror
