#!/usr/bin/env bash
# Set up, then build and run every test: the normal build, the sanitizer build and the data checks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== format"
git ls-files -- '*.h' '*.cpp' | xargs -r clang-format --dry-run --Werror

for preset in default asan; do
    echo "== build: $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== tests: $preset"
    ctest --preset "$preset" -j "$jobs"
done

echo "== level files"
build/default/lantaro level check data/Levels

# Every 10th shipped level must be winnable by the greedy bot; levels not made yet are skipped.
# 12 runs leave a level at the 25% floor about a 3% chance of looking unwinnable.
echo "== level play"
build/default/lantaro sim --levels 1-1000 --step 10 --bot greedy --runs 12 --jobs "$jobs" \
    --require-win
