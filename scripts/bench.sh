#!/usr/bin/env bash
# Builds the bench preset and runs the benchmark. First the real seedquiz from outside, on its
# own Xvfb: start-up against a window with one label, the next question on folders of
# 2400x1800 and 4032x3024 photographs against libjpeg decoding the same four files (a pupil's
# pause of 0.8 s before each answer and 0.4 s on the wrong-answer panel, and NEXT pressed at
# once), again held to two cores, and the peak memory of a whole game; then the in-process breakdown (start-up, next question with the size
# sweep and its plot, memory) and the growth over many games; last the teacher's tools on a set of
# phone photographs (seedquiz-check to its first line and to its exit; the picture workspace's
# start-up, every slot drawn, memory). Every figure is a ratio against a floor measured in the
# same run. Ends with the goals, each met or missed.
# Usage: scripts/bench.sh [--quick] [--plot FILE]
#   --quick   fewer repeats, one game per picture size and 100 games instead of 1000
#   --plot    where the next-question plot goes (default build/bench/next-question.png)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

quick=0
plot=build/bench/next-question.png
while (($#)); do
    case $1 in
        --quick) quick=1 ;;
        --plot) plot=$2; shift ;;
        *) echo "usage: scripts/bench.sh [--quick] [--plot FILE]" >&2; exit 2 ;;
    esac
    shift
done
if ((quick)); then
    outside_startups=5 outside_games=1
    startup_runs=3 question_runs=5 sweep_runs=3 memory_runs=1 games=100 workspace_runs=2
else
    outside_startups=25 outside_games=3
    startup_runs=15 question_runs=25 sweep_runs=9 memory_runs=3 games=1000 workspace_runs=5
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$work/bench.log

# Two cores shared with others: build only what the benchmark runs, two jobs at most.
cmake --preset bench >/dev/null
cmake --build build/bench --target seedquiz-bench seedquiz-bench-workspace -j2 >/dev/null
bench=build/bench/bench/seedquiz-bench

echo "seedquiz benchmark of $(git rev-parse --short HEAD) on $(nproc) cores," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== the real program, from outside"
# The photograph folders are written once into the build tree and kept for later runs.
"$bench" outside --startup-runs "$outside_startups" --games "$outside_games" \
    --cache build/bench/bench-pictures | tee -a "$log"
# A school PC with two cores: the benchmark, its Xvfb and the program held to cores 0 and 1.
"$bench" outside --startup-runs 0 --games "$outside_games" --cores 0,1 \
    --plays 2400x1800:800,2400x1800:0 --cache build/bench/bench-pictures | tee -a "$log"

echo "== in process: where the time and memory go"
# Start-up on a real X server (one Xvfb for these runs), then on the offscreen platform.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb "$bench" startup --runs "$startup_runs" \
    | tee -a "$log"
kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
QT_QPA_PLATFORM=offscreen "$bench" startup --runs "$startup_runs" \
    --name inprocess_startup_offscreen_ratio | tee -a "$log"
"$bench" next-question --runs "$question_runs" --sweep-runs "$sweep_runs" --plot "$plot" \
    | tee -a "$log"
"$bench" memory --runs "$memory_runs" | tee -a "$log"
"$bench" growth --games "$games" | tee -a "$log"

echo "== the teacher's tools, on a set of 129 phone photographs"
build/bench/bench/seedquiz-bench-workspace --runs "$workspace_runs" \
    --cache build/bench/bench-pictures | tee -a "$log"

# The Windows build under Wine, when scripts/windows.sh has made its installer.
if compgen -G "build/windows/seedquiz-setup-*.exe" >/dev/null; then
    echo "== the Windows quiz under Wine"
    scripts/windows-bench.sh | sed 's/^wine_startup/goal wine_startup/; s/^installer:/goal installer:/' |
        tee -a "$log"
else
    echo "== the Windows quiz under Wine: no installer yet (scripts/windows.sh makes it)"
fi

echo
echo "== goals"
grep -E '^goal ' "$log"
