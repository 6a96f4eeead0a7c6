#!/bin/bash
# Adds Qt's TIFF and WebP image plugins (Debian's qt6-imageformats, with the libtiff and libwebp
# it bundles) to the cross-built libraries of scripts/windows-libs.sh, once. A step of its own,
# marked in the prefix by a hash of its recipe: changing it rebuilds these plugins (seconds),
# not Qt base.
#   scripts/windows-imageformats.sh PREFIX
set -euo pipefail
# shellcheck source=scripts/windows-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"
prefix=$1
versions="6.4.2-1"

# The bundled libtiff and libwebp go into the plugins; zlib is Qt base's own. Only the plugins
# are built, no CMake files: the programs load them, nothing links them.
build_imageformats() {
    local work=$1
    fetch_source qt6-imageformats "$versions" "$work/src" "$prefix/SOURCES"
    cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DSEEDQUIZ_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_BUILD_EXAMPLES=OFF \
        -DQT_BUILD_TESTS=OFF -DFEATURE_tiff=ON -DFEATURE_system_tiff=OFF -DFEATURE_webp=ON \
        -DFEATURE_system_webp=OFF -DFEATURE_jasper=OFF -DFEATURE_mng=OFF >&2
    cmake --build "$work/build" -j "$jobs" --target QTiffPlugin QWebpPlugin >&2
    mkdir -p "$prefix/plugins/imageformats"
    cp "$work/build/plugins/imageformats/qtiff.dll" "$work/build/plugins/imageformats/qwebp.dll" \
        "$prefix/plugins/imageformats/"
}

recipe_hash=$({
    declare -p versions
    declare -f build_imageformats
    grep '^set(CMAKE_' "$toolchain"
} | sha256sum | cut -c1-12)
done_mark=$prefix/.done-imageformats-$recipe_hash
[[ -f $done_mark ]] && exit 0
say "building Qt's TIFF and WebP plugins"
t0=$SECONDS
rm -rf "$prefix/.work-imageformats"
build_imageformats "$prefix/.work-imageformats"
rm -rf "$prefix/.work-imageformats"
echo "imageformats $((SECONDS - t0)) s at -j$jobs" >>"$prefix/BUILD-TIMES"
touch "$done_mark"
