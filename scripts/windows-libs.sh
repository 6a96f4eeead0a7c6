#!/bin/bash
# Cross-builds the libraries the Windows programs need (Qt base, libjpeg-turbo, libheif with its
# decoders) from Debian's own source packages into one prefix, once: the prefix's folder name
# carries the source versions and a hash of the recipe, so a second run finds it and returns.
#   scripts/windows-libs.sh            build if missing, print the prefix
#   scripts/windows-libs.sh --prefix   print the prefix it would use (built or not)
set -euo pipefail
# shellcheck source=scripts/windows-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"

# Source versions, newest first: a security revision can be in the index before the mirror
# holds its files, so each package falls back to the revision before.
qtbase_versions="6.4.2+dfsg-10"
jpeg_versions="1:2.1.5-2"
de265_versions="1.0.11-1+deb12u4 1.0.11-1+deb12u2"
dav1d_versions="1.0.0-2+deb12u1"
heif_versions="1.15.1-1+deb12u3 1.15.1-1+deb12u1"
x265_versions="3.5-2"
aom_versions="3.6.0-1+deb12u3 3.6.0-1+deb12u2"
libraries=(qtbase jpeg de265 dav1d heif x265 aom heif_encoders)

# fetch PACKAGE "VERSIONS": the unpacked source's folder, fetched first if need be.
fetch() {
    fetch_source "$1" "$2" "$work/$1" "$prefix/SOURCES"
    echo "$work/$1"
}

build_qtbase() {
    local src
    src=$(fetch qt6-base "$qtbase_versions")
    # Debian's own host tools (moc, rcc, uic of the same version) drive the cross build.
    # Tablet events need wintab.h, which the free source lacks; Direct2D stays on because the
    # DirectWrite font database comes with it; dynamic OpenGL goes with INPUT_opengl=no.
    cross_cmake "$src" "$work/qtbase-build" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
}

build_jpeg() {
    local src
    src=$(fetch libjpeg-turbo "$jpeg_versions")
    # the libjpeg 6 interface, as Debian's libjpeg62-turbo
    cross_cmake "$src" "$work/jpeg-build" -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF \
        -DWITH_JPEG8=OFF -DWITH_SIMD=ON
}

build_de265() {
    local src
    src=$(fetch libde265 "$de265_versions")
    cross_cmake "$src" "$work/de265-build" -DBUILD_SHARED_LIBS=ON -DENABLE_SDL=OFF \
        -DENABLE_DECODER=OFF -DENABLE_ENCODER=OFF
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

# heif_into DEST BUILD [OPTION...]: libheif with the two decoders that ship, built into DEST;
# the tests' build adds the encoders.
heif_into() {
    local dest=$1 build=$2
    shift 2
    local src
    src=$(fetch libheif "$heif_versions")
    PKG_CONFIG_LIBDIR="$dest/lib/pkgconfig:$prefix/lib/pkgconfig" \
        cross_cmake "$src" "$work/$build" -DCMAKE_INSTALL_PREFIX="$dest" \
        -DCMAKE_FIND_ROOT_PATH="/usr/x86_64-w64-mingw32;$prefix;$dest" \
        -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF -DWITH_EXAMPLES=OFF -DWITH_GDK_PIXBUF=OFF \
        -DENABLE_PLUGIN_LOADING=OFF -DWITH_LIBDE265=ON -DWITH_DAV1D=ON -DWITH_RAV1E=OFF \
        -DWITH_SvtEnc=OFF -DWITH_JPEG_DECODER=OFF -DWITH_JPEG_ENCODER=OFF "$@"
}

build_heif() {
    heif_into "$prefix" heif-build -DWITH_X265=OFF -DWITH_AOM_DECODER=OFF -DWITH_AOM_ENCODER=OFF
}

# The encoders make the tests' HEIC and AVIF files; they stay in their own folder and never ship.
build_x265() {
    local src
    src=$(fetch x265 "$x265_versions")
    cross_cmake "$src/source" "$work/x265-build" -DCMAKE_INSTALL_PREFIX="$prefix/encoders" \
        -DENABLE_SHARED=ON -DENABLE_CLI=OFF -DENABLE_ASSEMBLY=OFF -DENABLE_HDR10_PLUS=OFF
}

build_aom() {
    local src
    src=$(fetch aom "$aom_versions")
    cross_cmake "$src" "$work/aom-build" -DCMAKE_INSTALL_PREFIX="$prefix/encoders" \
        -DBUILD_SHARED_LIBS=ON -DCONFIG_LIBYUV=0 -DENABLE_DOCS=0 -DENABLE_EXAMPLES=0 \
        -DENABLE_TESTS=0 -DENABLE_TOOLS=0 -DCONFIG_AV1_DECODER=0 -DCONFIG_WEBM_IO=0 \
        -DENABLE_NASM=1
}

build_heif_encoders() {
    heif_into "$prefix/encoders" heif-encoders-build -DWITH_X265=ON -DWITH_AOM_ENCODER=ON \
        -DWITH_AOM_DECODER=OFF
}

# The recipe is what decides the built files: the versions, the build steps as bash holds them
# (so comments and layout do not count), the shared cross build and the toolchain's settings.
recipe_hash() {
    {
        declare -p qtbase_versions jpeg_versions de265_versions dav1d_versions heif_versions \
            x265_versions aom_versions libraries
        declare -f cross_cmake heif_into "${libraries[@]/#/build_}"
        grep '^set(CMAKE_' "$toolchain"
    } | sha256sum | cut -c1-12
}

step() {
    local name=$1
    [[ -f $prefix/.done-$name ]] && return 0
    say "building $name"
    local t0=$SECONDS
    "build_$name"
    echo "$name $((SECONDS - t0)) s at -j$jobs" >>"$prefix/BUILD-TIMES"
    touch "$prefix/.done-$name"
}

main() {
    prefix=$cache/windows-qt6.4.2-jpeg2.1.5-de265-1.0.11-dav1d1.0.0-heif1.15.1-$(recipe_hash)
    if [[ ${1:-} == --prefix || -f $prefix/.complete ]]; then
        echo "$prefix"
        return 0
    fi
    mkdir -p "$prefix"
    # a second run waits for the first and then finds the prefix complete
    exec 9>"$prefix/.lock"
    flock 9
    if [[ -f $prefix/.complete ]]; then
        echo "$prefix"
        return 0
    fi
    work=$prefix/.work
    mkdir -p "$work"
    local library
    for library in "${libraries[@]}"; do
        step "$library"
    done
    # Only the installed files stay; the sources and build folders take gigabytes.
    rm -rf "$work"
    touch "$prefix/.complete"
    echo "$prefix"
}

# the whole file is read before anything runs, so editing it during a build is harmless
main "$@"
exit
