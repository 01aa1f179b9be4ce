#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing. Prints one line per
# step; apt's and dpkg's own output goes to a log file, named on the way.
set -euo pipefail

packages=(
    g++ clang-14 cmake ninja-build make pkg-config clang-format dpkg-dev file
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcairo2-dev
    libfontconfig-dev fonts-dejavu-core fonts-wqy-microhei libsqlite3-dev libsodium-dev
    libcurl4-openssl-dev libjpeg-dev libpng-dev
    emscripten chromium autoconf automake libtool tcl
    desktop-file-utils appstream postgresql
)
# Wanted only when the command is missing: a machine may have node and npm from elsewhere, and
# Debian's npm cannot be installed beside such a node.
declare -A command_packages=([node]=nodejs [npm]=npm)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
for command in "${!command_packages[@]}"; do
    command -v "$command" >/dev/null || missing+=("${command_packages[$command]}")
done
# The browser build compiles its libraries from Debian's source packages, which apt fetches only
# from a deb-src entry: one is made for the mirrors the machine already uses.
src_entry=/etc/apt/sources.list.d/lantaro-deb-src.sources
needs_sources=0
if ! grep -rqs -e '^deb-src' -e '^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    needs_sources=1
fi
((${#missing[@]} || needs_sources)) || exit 0

log=${LANTARO_SETUP_LOG:-${TMPDIR:-/tmp}/lantaro-setup.log}
: >"$log"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

# Runs one step with its output in the log; on failure shows the log's end.
step() {
    local title=$1
    shift
    printf '%s ... ' "$title" >&2
    if "$@" >>"$log" 2>&1; then
        echo "done" >&2
    else
        echo "failed; the end of $log:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}

# Debian's own mirrors again, as deb-src (deb822 files on Debian 12, a sources.list before it).
source_entries() {
    if [[ -e /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
    else
        sed -n 's/^deb \(.*\)$/Types: deb-src\nURIs: \1\n/p' /etc/apt/sources.list |
            awk '/^URIs:/ { n = split($0, w, " "); print "URIs: " w[2]; print "Suites: " w[3];
                 printf "Components:"; for (i = 4; i <= n; i++) printf " %s", w[i]; print ""; next }
                 { print }'
    fi
}
if ((needs_sources)); then
    source_entries | "${sudo_cmd[@]}" tee "$src_entry" >>"$log"
fi
echo "setup: installing ${#missing[@]} Debian packages; apt's output is in $log" >&2
step "updating the package lists" "${sudo_cmd[@]}" apt-get update
if ((${#missing[@]})); then
    step "installing ${missing[*]}" \
        "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
