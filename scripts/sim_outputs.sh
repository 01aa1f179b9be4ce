#!/usr/bin/env bash
# Prints the `lantaro sim --json` output of every shipped level over seeds 1-20 with both bots,
# one run after another in a fixed order, so two builds can be diffed run for run:
#   scripts/sim_outputs.sh build/release/lantaro > /tmp/after.txt
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/release/lantaro}
seeds=${SEEDS:-20}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for file in data/Levels/[0-9]*.txt; do
    level=$(basename "$file" .txt)
    for bot in greedy random; do
        for seed in $(seq 1 "$seeds"); do
            echo "$level $bot $seed"
        done
    done
done | xargs -P "${JOBS:-4}" -L 1 sh -c '
    "$0" sim --level "$2" --bot "$3" --seed "$4" --json --data data >"$1/$2-$3-$4" 2>&1 ||
        echo "exit $?" >>"$1/$2-$3-$4"' "$binary" "$out"
for file in data/Levels/[0-9]*.txt; do
    level=$(basename "$file" .txt)
    for bot in greedy random; do
        for seed in $(seq 1 "$seeds"); do
            echo "== level $level, $bot, seed $seed"
            cat "$out/$level-$bot-$seed"
        done
    done
done
