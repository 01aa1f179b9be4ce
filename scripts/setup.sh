#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing. Prints one line per
# step; apt's and dpkg's own output goes to a log file, named on the way.
set -euo pipefail

packages=(
    g++ clang-14 cmake ninja-build make pkg-config clang-format dpkg-dev file
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcairo2-dev
    libfontconfig-dev fonts-dejavu-core fonts-wqy-microhei libsqlite3-dev libsodium-dev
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
((${#missing[@]})) || exit 0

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

echo "setup: installing ${#missing[@]} Debian packages; apt's output is in $log" >&2
step "updating the package lists" "${sudo_cmd[@]}" apt-get update
step "installing ${missing[*]}" \
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
