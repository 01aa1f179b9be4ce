#!/usr/bin/env bash
# Times the balance report of the shipped levels, 200 greedy runs each, on all cores (or
# JOBS), and scales the time to 100 levels when fewer exist.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${LANTARO:-build/release/lantaro}
jobs=${JOBS:-$(nproc)}
runs=${RUNS:-200}
levels=$(find data/Levels -maxdepth 1 -name '[0-9]*.txt' | wc -l)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s.%N)
"$binary" sim --levels 1-100 --bot greedy --runs "$runs" --jobs "$jobs" --report "$out" \
    >/dev/null 2>&1
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$levels" -v j="$jobs" -v r="$runs" 'BEGIN {
    t = e - s
    printf "%d levels x %d runs on %d jobs: %.1f s; 100 levels: %.0f s\n", n, r, j, t, t * 100 / n
}'
