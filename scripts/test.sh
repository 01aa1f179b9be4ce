#!/usr/bin/env bash
# Set up, then build and run every test: the normal build, the sanitizer build, the data checks,
# a board-checked soak, the Debian package, the browser page, the fuzz targets and the online
# backend's own tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
fuzz_seconds=${LANTARO_FUZZ_SECONDS:-45}

# A fresh backend on a free loopback port serves every online test of this run, the game's
# included; it is stopped on the way out, whatever failed.
backend_data=$PWD/build/online-backend
# Run as root, the backend's servers run as the postgres user, who must be able to enter the
# folder; a checkout under a private home gets its backend folder in /tmp instead.
mkdir -p build
if [[ $(id -u) -eq 0 ]] && ! runuser -u postgres -- test -x "$PWD/build" 2>/dev/null; then
    backend_data=$(mktemp -d /tmp/lantaro-backend.XXXXXX)
fi
stage=
cleanup() {
    scripts/backend.sh stop --data "$backend_data" || true
    rm -rf "$backend_data"
    [[ -z $stage ]] || rm -rf "$stage"
}
trap cleanup EXIT
scripts/backend.sh stop --data "$backend_data" 2>/dev/null || true
rm -rf "$backend_data"
backend_port=$(node -e 'const s = require("net").createServer();
    s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });')
LANTARO_ONLINE_URL=$(scripts/backend.sh start --port "$backend_port" --data "$backend_data")
export LANTARO_ONLINE_URL

echo "== format"
git ls-files -- '*.h' '*.cpp' | xargs -r clang-format --dry-run --Werror

echo "== online"
LANTARO_BACKEND_DATA=$backend_data node --test --test-reporter=tap server/test/*.test.js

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

# Random swaps reach boards no plan would; the board is checked each time it comes to rest.
echo "== soak: random bot over every level, board checked"
build/default/lantaro sim --levels 1-1000 --bot random --runs 2 --jobs "$jobs" --check >/dev/null

echo "== package"
desktop-file-validate build/default/packaging/*.desktop
appstreamcli validate --no-net build/default/packaging/*.metainfo.xml
(cd build/default && rm -f lantaro_*.deb && cpack -G DEB >/dev/null)
stage=$(mktemp -d)
dpkg-deb -x build/default/lantaro_*.deb "$stage"
dpkg-deb -f build/default/lantaro_*.deb Depends | grep -q libsdl2 # Depends come from shlibdeps
# The unpacked program finds its data under its own prefix, not in this source tree.
(cd "$stage" && env -u LANTARO_DATA usr/bin/lantaro --version &&
    env -u LANTARO_DATA usr/bin/lantaro play --headless --level 2 >/dev/null)

# The libraries are built from Debian's sources once and cached outside the clone.
echo "== web"
LANTARO_JOBS=$jobs scripts/web.sh build
scripts/web.sh test

echo "== fuzz: ${fuzz_seconds}s per target"
CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLANTARO_FUZZ=ON -DLANTARO_WERROR=ON -DLANTARO_TESTS=OFF -DLANTARO_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
declare -A seeds=([level_file_reader_fuzz]="data/Levels tests/fixtures/levels"
    [saved_data_reader_fuzz]="tests/fixtures/saves"
    [pieces_text_fuzz]="tests/fixtures/sim"
    [picture_decoder_fuzz]="fuzz/seeds/picture_decoder_fuzz")
for target in "${!seeds[@]}"; do
    corpus=build/fuzz/corpus/$target
    log=build/fuzz/$target.log
    mkdir -p "$corpus"
    # shellcheck disable=SC2086 # the seed folders are separate words
    if ! build/fuzz/fuzz/$target -max_total_time="$fuzz_seconds" -print_final_stats=1 \
        -artifact_prefix=build/fuzz/ "$corpus" ${seeds[$target]} >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$target found a fault; the input is in build/fuzz/" >&2
        exit 1
    fi
    echo "$target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') inputs, no fault"
done
