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
