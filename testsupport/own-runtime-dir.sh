#!/bin/sh
# own-runtime-dir.sh COMMAND...: runs the command with a runtime folder of its own, made for the
# run and removed after it. The accessibility bus puts its socket there, so two tests on session
# buses of their own, run at the same time, never meet on one accessibility bus.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
XDG_RUNTIME_DIR=$dir "$@"
