#!/usr/bin/env bash
# Replays the pinned results (tests/golden/*.plan, tests/golden/levels/*.plan) on the debug build
# and shows what moved. After an intended change, --update stores them anew: commit the
# regenerated files with a message that says why the results moved.
set -euo pipefail
cd "$(dirname "$0")/.."
update=()
case "${1:-}" in
    --update) update=(--update) ;;
    "") ;;
    *)
        echo "Usage: scripts/golden.sh [--update]" >&2
        exit 2
        ;;
esac
cmake --preset default >/dev/null
cmake --build --preset default -j 6 --target golden_replay
printf '%s\n' tests/golden/*.plan tests/golden/levels/*.plan |
    xargs -P "${JOBS:-6}" -n 1 build/default/tests/golden_replay "${update[@]}" --data data
