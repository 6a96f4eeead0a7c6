#!/bin/bash
# Cross-builds the libraries the Windows programs need (Qt base, libjpeg-turbo, libheif with its
# decoders) from Debian's own source packages into one prefix, once: the prefix's folder name
# carries the source versions and a hash of this recipe, so a second run finds it and returns.
#   scripts/windows-libs.sh            build if missing, print the prefix
#   scripts/windows-libs.sh --prefix   print the prefix it would use (built or not)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${SEEDQUIZ_CACHE:-$HOME/.cache/seedquiz}
jobs=${SEEDQUIZ_JOBS:-4}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# Source versions, newest first: a security revision can be in the index before the mirror
# holds its files, so each package falls back to the revision before.
qtbase_versions="6.4.2+dfsg-10"
jpeg_versions="1:2.1.5-2"
de265_versions="1.0.11-1+deb12u4 1.0.11-1+deb12u2"
dav1d_versions="1.0.0-2+deb12u1"
heif_versions="1.15.1-1+deb12u3 1.15.1-1+deb12u1"
x265_versions="3.5-2"
aom_versions="3.6.0-1+deb12u3 3.6.0-1+deb12u2"

recipe_hash=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
key="qt6.4.2-jpeg2.1.5-de265-1.0.11-dav1d1.0.0-heif1.15.1-$recipe_hash"
prefix=$cache/windows-$key

if [ "${1:-}" = --prefix ]; then
    echo "$prefix"
    exit 0
fi
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$prefix/.work
mkdir -p "$work" "$prefix"
log() { echo "windows-libs: $*" >&2; }

# A private apt configuration that knows Debian's source indexes; the machine's own sources
# stay as they are.
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
apt_ready() {
    [ -f "$apt_dir/.updated" ] && return 0
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" "$apt_dir/src"
    cat >"$apt_dir/sources.list" <<SOURCES
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
SOURCES
    apt-get "${apt_opts[@]}" -q update >&2
    touch "$apt_dir/.updated"
}

# fetch PACKAGE "VERSIONS": downloads and unpacks the first version the mirror serves (Debian's
# patches applied) into $work/PACKAGE and prints that folder.
fetch() {
    local pkg=$1 versions=$2 v tries
    local dest=$work/$pkg
    if [ -f "$dest/.unpacked" ]; then
        echo "$dest"
        return 0
    fi
    apt_ready
    for v in $versions; do
        for tries in 1 2 3; do
            if (cd "$apt_dir/src" && apt-get "${apt_opts[@]}" -q source --download-only "$pkg=$v" >&2); then
                rm -rf "$dest"
                dpkg-source -x "$apt_dir/src/${pkg}_${v#*:}.dsc" "$dest" >&2
                touch "$dest/.unpacked"
                echo "$pkg $v" >>"$prefix/SOURCES"
                echo "$dest"
                return 0
            fi
            sleep $((tries * 5))
        done
        log "$pkg $v is not on the mirror, trying the revision before"
    done
    log "no version of $pkg could be downloaded"
    return 1
}

cmake_cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DSEEDQUIZ_WINDOWS_PREFIX="$prefix"
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")

build_qtbase() {
    local src
    src=$(fetch qt6-base "$qtbase_versions")
    # Debian's own host tools (moc, rcc, uic of the same version) drive the cross build.
    # Tablet events need wintab.h, which the free source lacks; Direct2D stays on because the
    # DirectWrite font database comes with it; dynamic OpenGL goes with INPUT_opengl=no.
    cmake -S "$src" -B "$work/qtbase-build" "${cmake_cross[@]}" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_printsupport=ON -DFEATURE_testlib=ON >&2
    cmake --build "$work/qtbase-build" -j "$jobs" >&2
    cmake --install "$work/qtbase-build" >&2
}

build_jpeg() {
    local src
    src=$(fetch libjpeg-turbo "$jpeg_versions")
    # the libjpeg 6 interface, as Debian's libjpeg62-turbo
    cmake -S "$src" -B "$work/jpeg-build" "${cmake_cross[@]}" -DENABLE_STATIC=OFF \
        -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DWITH_SIMD=ON >&2
    cmake --build "$work/jpeg-build" -j "$jobs" >&2
    cmake --install "$work/jpeg-build" >&2
}

build_de265() {
    local src
    src=$(fetch libde265 "$de265_versions")
    cmake -S "$src" -B "$work/de265-build" "${cmake_cross[@]}" -DBUILD_SHARED_LIBS=ON \
        -DENABLE_SDL=OFF -DENABLE_DECODER=OFF -DENABLE_ENCODER=OFF >&2
    cmake --build "$work/de265-build" -j "$jobs" >&2
    cmake --install "$work/de265-build" >&2
}

build_dav1d() {
    local src
    src=$(fetch dav1d "$dav1d_versions")
    cat >"$work/meson-cross.txt" <<CROSS
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
cpp = 'x86_64-w64-mingw32-g++-posix'
ar = 'x86_64-w64-mingw32-ar'
strip = 'x86_64-w64-mingw32-strip'
windres = 'x86_64-w64-mingw32-windres'
nasm = 'nasm'
pkg-config = 'pkg-config'

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS
    rm -rf "$work/dav1d-build"
    meson setup "$work/dav1d-build" "$src" --cross-file "$work/meson-cross.txt" \
        --prefix "$prefix" --libdir lib --buildtype release --default-library shared \
        -Denable_tools=false -Denable_tests=false -Denable_examples=false >&2
    ninja -C "$work/dav1d-build" -j "$jobs" >&2
    ninja -C "$work/dav1d-build" install >&2
}

# heif_options DEST: libheif with the two decoders that ship, built into DEST; the tests' build
# adds the encoders.
heif_into() {
    local dest=$1 build=$2
    shift 2
    local src
    src=$(fetch libheif "$heif_versions")
    PKG_CONFIG_LIBDIR="$dest/lib/pkgconfig:$prefix/lib/pkgconfig" \
        cmake -S "$src" -B "$work/$build" "${cmake_cross[@]}" -DCMAKE_INSTALL_PREFIX="$dest" \
        -DCMAKE_FIND_ROOT_PATH="/usr/x86_64-w64-mingw32;$prefix;$dest" \
        -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF -DWITH_EXAMPLES=OFF -DWITH_GDK_PIXBUF=OFF \
        -DENABLE_PLUGIN_LOADING=OFF -DWITH_LIBDE265=ON -DWITH_DAV1D=ON -DWITH_RAV1E=OFF \
        -DWITH_SvtEnc=OFF -DWITH_JPEG_DECODER=OFF -DWITH_JPEG_ENCODER=OFF "$@" >&2
    PKG_CONFIG_LIBDIR="$dest/lib/pkgconfig:$prefix/lib/pkgconfig" cmake --build "$work/$build" -j "$jobs" >&2
    cmake --install "$work/$build" >&2
}

build_heif() {
    heif_into "$prefix" heif-build -DWITH_X265=OFF -DWITH_AOM_DECODER=OFF -DWITH_AOM_ENCODER=OFF
}

# The encoders make the tests' HEIC and AVIF files; they stay in their own folder and never ship.
build_x265() {
    local src
    src=$(fetch x265 "$x265_versions")
    cmake -S "$src/source" -B "$work/x265-build" "${cmake_cross[@]}" \
        -DCMAKE_INSTALL_PREFIX="$prefix/encoders" -DENABLE_SHARED=ON -DENABLE_CLI=OFF \
        -DENABLE_ASSEMBLY=OFF -DENABLE_HDR10_PLUS=OFF >&2
    cmake --build "$work/x265-build" -j "$jobs" >&2
    cmake --install "$work/x265-build" >&2
}

build_aom() {
    local src
    src=$(fetch aom "$aom_versions")
    cmake -S "$src" -B "$work/aom-build" "${cmake_cross[@]}" \
        -DCMAKE_INSTALL_PREFIX="$prefix/encoders" -DBUILD_SHARED_LIBS=ON -DCONFIG_LIBYUV=0 \
        -DENABLE_DOCS=0 -DENABLE_EXAMPLES=0 -DENABLE_TESTS=0 -DENABLE_TOOLS=0 \
        -DCONFIG_AV1_DECODER=0 -DCONFIG_WEBM_IO=0 -DENABLE_NASM=1 >&2
    cmake --build "$work/aom-build" -j "$jobs" >&2
    cmake --install "$work/aom-build" >&2
}

build_heif_encoders() {
    heif_into "$prefix/encoders" heif-encoders-build -DWITH_X265=ON -DWITH_AOM_ENCODER=ON \
        -DWITH_AOM_DECODER=OFF
}

step() {
    local name=$1
    [ -f "$prefix/.done-$name" ] && return 0
    log "building $name"
    local t0=$SECONDS
    "build_$name"
    echo "$name $((SECONDS - t0)) s at -j$jobs" >>"$prefix/BUILD-TIMES"
    touch "$prefix/.done-$name"
}

for library in qtbase jpeg de265 dav1d heif x265 aom heif_encoders; do
    step $library
done
# Only the installed files stay; the sources and build folders take gigabytes.
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
