#!/bin/bash
# Adds Qt's TIFF and WebP image plugins (Debian's qt6-imageformats, with the libtiff and libwebp
# it bundles) to the cross-built libraries of scripts/windows-libs.sh, once. A step of its own,
# marked in the prefix by a hash of this recipe: changing it rebuilds these plugins (seconds),
# not Qt base (which a change of windows-libs.sh would, as its hash names the whole prefix).
#   scripts/windows-imageformats.sh PREFIX
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$1
cache=${SEEDQUIZ_CACHE:-$HOME/.cache/seedquiz}
jobs=${SEEDQUIZ_JOBS:-4}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
versions="6.4.2-1"

recipe_hash=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
done_mark=$prefix/.done-imageformats-$recipe_hash
[ -f "$done_mark" ] && exit 0
log() { echo "windows-imageformats: $*" >&2; }
log "building Qt's TIFF and WebP plugins"
t0=$SECONDS

# the private apt configuration windows-libs.sh made, which knows Debian's source indexes
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
[ -f "$apt_dir/sources.list" ] || {
    log "no source indexes in $apt_dir: run scripts/windows-libs.sh first"
    exit 1
}
work=$prefix/.work-imageformats
rm -rf "$work"
mkdir -p "$work"
src=
for v in $versions; do
    if (cd "$apt_dir/src" && apt-get "${apt_opts[@]}" -q source --download-only "qt6-imageformats=$v" >&2); then
        dpkg-source -x "$apt_dir/src/qt6-imageformats_${v#*:}.dsc" "$work/src" >&2
        src=$work/src
        echo "qt6-imageformats $v" >>"$prefix/SOURCES"
        break
    fi
done
[ -n "$src" ] || {
    log "no version of qt6-imageformats could be downloaded"
    exit 1
}

# The bundled libtiff and libwebp go into the plugins; zlib is Qt base's own.
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DSEEDQUIZ_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_BUILD_EXAMPLES=OFF \
    -DQT_BUILD_TESTS=OFF -DFEATURE_tiff=ON -DFEATURE_system_tiff=OFF -DFEATURE_webp=ON \
    -DFEATURE_system_webp=OFF -DFEATURE_jasper=OFF -DFEATURE_mng=OFF >&2
# only the plugins, no CMake files: the programs load them, nothing links them
cmake --build "$work/build" -j "$jobs" --target QTiffPlugin QWebpPlugin >&2
mkdir -p "$prefix/plugins/imageformats"
cp "$work/build/plugins/imageformats/qtiff.dll" "$work/build/plugins/imageformats/qwebp.dll" \
    "$prefix/plugins/imageformats/"
rm -rf "$work"
echo "imageformats $((SECONDS - t0)) s at -j$jobs" >>"$prefix/BUILD-TIMES"
touch "$done_mark"
