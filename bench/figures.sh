#!/usr/bin/env bash
# Prints every speed and memory figure the game is held to: whole greedy plays, accepted swaps
# and board searches on one core, and their heap allocations; the window's first frame, frame
# times, share of a core at rest and peak memory, offscreen and (with xvfb-run installed) in an
# X window; the balance report's time on 4 cores and each level's alone (the slowest ones).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
echo "== headless, one core"
build/release/bench/lantaro_bench \
    --benchmark_filter='GreedyPlayOneCore|AcceptedSwaps|SimulatedMoves|GetCombine|GetMatches' 2>&1 |
    grep -E '^(BM_|Benchmark)'
echo "== heap allocations, one core"
build/release/bench/lantaro_alloc_bench 2>&1 | grep -E '^(BM_|Benchmark)'
echo "== the window, offscreen"
env -u DISPLAY build/release/bench/lantaro_frame_bench
if command -v xvfb-run >/dev/null; then
    echo "== the window, an X window under Xvfb"
    xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/lantaro_frame_bench
else
    echo "(install xvfb for the figures of an X window)"
fi
echo "== balance, 200 greedy runs a level on 4 jobs"
JOBS=4 bench/level_times.sh
JOBS=4 bench/balance_report.sh
