#!/usr/bin/env bash
# Installs the Debian packages seedquiz needs, then configures and builds one preset.
# Usage: scripts/setup.sh [preset]   (default: "default")
set -euo pipefail

preset=${1:-default}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libjpeg62-turbo-dev qt6-l10n-tools qt6-image-formats-plugins
    fonts-liberation2 xvfb xauth x11-utils libx11-dev libxtst-dev
    clang libclang-rt-14-dev
    appstream desktop-file-utils dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    if [[ $(id -u) -eq 0 ]]; then
        as_root=()
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        as_root=(sudo)
    else
        echo "seedquiz set-up: these Debian packages are missing: ${missing[*]}" >&2
        echo "Install them as root (apt-get install ${missing[*]}) or run this script with sudo." >&2
        exit 1
    fi
    echo "seedquiz set-up: installing ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
