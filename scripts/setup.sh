#!/usr/bin/env bash
# Installs the Debian packages seedquiz needs, then configures and builds.
# Usage: scripts/setup.sh [preset] [cmake option...]
#            everything the tests need, then the whole preset (default: "default")
#        scripts/setup.sh --play
#            only what playing needs, then the themed program and its pictures in build/default
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building the programs and running them on a desktop needs (Qt's own Czech texts for the
# tools' dialogs too; the tests use this list as well).
play_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-l10n-tools libjpeg62-turbo-dev libheif-dev
    qt6-image-formats-plugins qt6-translations-l10n fonts-liberation2
)
# On top of that for the tests: real windows under Xvfb, the accessibility bus and a Wayland
# compositor to run them on, the fuzz toolchain, the layout check, the package check (lintian,
# the manual pages), the licence check, what makes the Latin-2 Czech locale the tools are
# tested under, the screen reader with its speech server and Czech voice, and the Windows
# scripts' lint.
test_packages=(
    xvfb xauth x11-utils libx11-dev libxtst-dev
    dbus-daemon at-spi2-core libatspi2.0-dev weston qt6-wayland
    orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng python3-pyatspi
    clang libclang-rt-14-dev clang-format
    appstream desktop-file-utils dpkg-dev file lintian man-db reuse poppler-utils
    locales shellcheck
)

say() { echo "seedquiz: $*"; }

play=false
if [[ ${1:-} == --play ]]; then
    play=true
    shift
    packages=("${play_packages[@]}")
else
    packages=("${play_packages[@]}" "${test_packages[@]}")
fi
preset=${1:-default}
shift $(($# > 0 ? 1 : 0))

mkdir -p "$root/build"
log="$root/build/setup.log"
: >"$log"

# Runs a step with its output in the log; on failure shows the end of it.
quietly() {
    if ! "$@" >>"$log" 2>&1; then
        tail -n 40 "$log" >&2
        say "that step failed; all its output is in $log" >&2
        exit 1
    fi
}

# The build's output goes to the log; a line is shown at every tenth of the way.
build_with_progress() {
    local line step last=-1
    if ! "$@" 2>&1 | tee -a "$log" | while IFS= read -r line; do
        if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
            step=$((BASH_REMATCH[1] / 10 * 10))
            if ((step > last)); then
                last=$step
                say "building: $step%"
            fi
        fi
    done; then
        tail -n 40 "$log" >&2
        say "the build failed; all its output is in $log" >&2
        exit 1
    fi
}

say "checking the Debian packages"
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
    say "installing ${#missing[@]} Debian packages and what they need: ${missing[*]}"
    say "(this takes a few minutes on a fresh machine; the details go to $log)"
    quietly "${as_root[@]}" apt-get update -q
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cd "$root"
if $play; then
    # Testing off: nothing of the tests is configured or built. The test command turns it back
    # on in the same build folder and builds the rest.
    say "configuring build/default"
    quietly cmake --preset default -DBUILD_TESTING=OFF
    say "building the themed program and drawing its pictures"
    build_with_progress cmake --build --preset default -j "$(nproc)" --target seedquiz pictures
else
    say "configuring build/$preset"
    quietly cmake --preset "$preset" "$@"
    say "building everything in build/$preset"
    cmake --build --preset "$preset" -j "$(nproc)"
fi
