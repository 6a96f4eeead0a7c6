#!/usr/bin/env bash
# Builds the bench preset and runs the benchmark: start-up, next question (with the picture
# size sweep and its plot), memory peak and memory growth, each as a ratio against a floor
# measured in the same run. Prints the four ratio lines again at the end.
# Usage: scripts/bench.sh [--quick] [--plot FILE]
#   --quick   fewer repeats and 100 games instead of 1000, for trying it out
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
    startup_runs=5 question_runs=5 sweep_runs=3 memory_runs=2 games=100
else
    startup_runs=25 question_runs=25 sweep_runs=9 memory_runs=5 games=1000
fi

# Two cores shared with others: build only what the benchmark runs, two jobs at most.
cmake --preset bench >/dev/null
cmake --build build/bench --target seedquiz-bench -j2 >/dev/null

bench=build/bench/bench/seedquiz-bench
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

echo "seedquiz benchmark on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

# Start-up on a real X server (one Xvfb for the whole run), then on the offscreen platform.
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    display=:$(cat "$work/display")
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench" startup --runs "$startup_runs" | tee -a "$log"
    kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
else
    echo "no Xvfb: start-up is timed on the offscreen platform only" >&2
fi
QT_QPA_PLATFORM=offscreen "$bench" startup --runs "$startup_runs" --name startup_offscreen_ratio \
    | tee -a "$log"

"$bench" next-question --runs "$question_runs" --sweep-runs "$sweep_runs" --plot "$plot" \
    | tee -a "$log"
"$bench" memory --runs "$memory_runs" | tee -a "$log"
"$bench" growth --games "$games" | tee -a "$log"

echo
echo "== the four ratios"
grep -E '^(startup_ratio|next_question_ratio|memory_ratio|growth_ratio) ' "$log" ||
    grep -E '^(startup_offscreen_ratio|next_question_ratio|memory_ratio|growth_ratio) ' "$log"
