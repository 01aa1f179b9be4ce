#!/usr/bin/env bash
# Times one level's difficulty (200 greedy runs on 4 jobs, or RUNS and JOBS) for every shipped
# level, alone, and prints the slowest ones and how many take over a second.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${LANTARO:-build/release/lantaro}
jobs=${JOBS:-4}
runs=${RUNS:-200}
show=${SHOW:-5}
times=$(mktemp)
trap 'rm -f "$times"' EXIT
for file in data/Levels/[0-9]*.txt; do
    level=$(basename "$file" .txt)
    start=$(date +%s.%N)
    "$binary" sim --levels "$level-$level" --bot greedy --runs "$runs" --jobs "$jobs" \
        --data data >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v l="$level" -v s="$start" -v e="$end" 'BEGIN { printf "%.2f %s\n", e - s, l }' >>"$times"
done
sort -rn "$times" | head -n "$show" | awk -v r="$runs" -v j="$jobs" \
    '{ printf "level %s: %.2f s for %d runs on %d jobs\n", $2, $1, r, j }'
awk '$1 > 1 { over++ } END { printf "%d levels over 1 s, %d levels in all\n", over, NR }' "$times"
