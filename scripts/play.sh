#!/usr/bin/env bash
# Set up, build the optimised game and start it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lantaro
exec build/release/lantaro "$@"
