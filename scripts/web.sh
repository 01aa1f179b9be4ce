#!/usr/bin/env bash
# The game in a browser.
#   scripts/web.sh build                 the libraries (once, cached) and the page in build/web/page
#   scripts/web.sh serve [--port P] [--lan]
#                                        serves the page on 127.0.0.1 (--lan: on every interface,
#                                        for a phone on the same network)
#   scripts/web.sh test                  loads the page in headless Chromium and checks it
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${LANTARO_JOBS:-$(nproc)}
cache=${LANTARO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lantaro-web}
page=build/web/page

usage() {
    sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

build() {
    local prefix
    scripts/setup.sh
    prefix=$(scripts/web/deps.sh "$cache" "$jobs" | tail -n 1)
    export NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
    unset PKG_CONFIG_PATH
    # The cached library paths of another recipe's build would stay in the CMake cache.
    if [[ $(cat build/web/deps-prefix 2>/dev/null) != "$prefix" ]]; then
        rm -rf build/web
    fi
    mkdir -p build/web
    echo "$prefix" >build/web/deps-prefix
    emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DLANTARO_WERROR=ON \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >build/web.log 2>&1 || {
        tail -n 30 build/web.log >&2
        exit 1
    }
    cmake --build build/web -j "$jobs"
    echo "web: the page is in $page ($(du -sh "$page" | cut -f1)); scripts/web.sh serve opens it"
}

serve() {
    local port=8080 bind=127.0.0.1
    while (($#)); do
        case $1 in
        --port)
            [[ ${2:-} =~ ^[0-9]+$ ]] || usage
            port=$2
            shift 2
            ;;
        --lan)
            bind=0.0.0.0
            shift
            ;;
        *) usage ;;
        esac
    done
    [[ -e $page/index.html ]] || {
        echo "web: no page yet; scripts/web.sh build makes it" >&2
        exit 1
    }
    echo "web: serving $page on http://$bind:$port/ (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind "$bind" --directory "$page"
}

case ${1:-} in
build) build ;;
serve)
    shift
    serve "$@"
    ;;
test)
    shift
    scripts/setup.sh
    exec python3 scripts/web/page_test.py "$@"
    ;;
*) usage ;;
esac
