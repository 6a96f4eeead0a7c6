#!/usr/bin/env bash
# Builds seedquiz for 64-bit Windows on this Debian machine and makes its installer:
#   build/windows/seedquiz-setup-VERSION.exe   NSIS installer (per machine, Czech and English)
#   build/windows/seedquiz-VERSION-windows.zip the same folder, for PCs that allow no installer
# The libraries (Qt base with its TIFF and WebP plugins, libjpeg-turbo, libheif with
# libde265 and dav1d) are cross-built from Debian's source packages once, into ~/.cache/seedquiz
# (scripts/windows-libs.sh, scripts/windows-imageformats.sh); later runs take them from there.
# Usage: scripts/windows.sh [--no-installer]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
say() { echo "seedquiz windows: $*"; }
jobs=${SEEDQUIZ_JOBS:-4}
export SEEDQUIZ_JOBS=$jobs

installer=true
[[ ${1:-} == --no-installer ]] && installer=false

packages=(
    cmake g++ make pkg-config python3 qt6-base-dev qt6-l10n-tools libjpeg62-turbo-dev libheif-dev
    g++-mingw-w64-x86-64-posix wine64 wine nsis ninja-build meson nasm dpkg-dev zip xvfb
    fonts-liberation2 qt6-translations-l10n
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    say "installing ${missing[*]}"
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        install -y -q --no-install-recommends "${missing[@]}"
fi

out=$root/build/windows
mkdir -p "$out"
start=$SECONDS
prefix=$(scripts/windows-libs.sh --prefix)
if [[ ! -f $prefix/.complete ]]; then
    say "cross-building the libraries into $prefix (about 40 minutes at -j$jobs; the log is $out/libs.log)"
fi
prefix=$(scripts/windows-libs.sh 2>"$out/libs.log")
scripts/windows-imageformats.sh "$prefix" 2>>"$out/libs.log"
export SEEDQUIZ_WINDOWS_PREFIX=$prefix

# The bundled pictures are drawn by a native build: Windows' offscreen platform has no fonts.
say "drawing the bundled pictures natively"
cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$out/native.log"
cmake --build "$out/native" -j "$jobs" --target pictures >>"$out/native.log"

say "cross-building the programs"
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
cmake --preset windows -DSEEDQUIZ_NATIVE_PICTURES="$out/native/obr" >"$out/cross.log"
# the installed programs only; scripts/windows-test.sh builds the tests
cmake --build --preset windows -j "$jobs" --target seedquiz seedquiz-plain seedquiz-check \
    seedquiz-photo seedquiz-pictures seedquiz-launch pictures >>"$out/cross.log" || {
    tail -n 30 "$out/cross.log" >&2
    exit 1
}

version=$(sed -n 's/^project(seedquiz VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
folder=$out/seedquiz
rm -rf "$folder"
cmake --install "$out/cross" --prefix "$folder" --strip >>"$out/cross.log"

# What the programs import, found the way Windows' loader looks: Qt's and the libraries' DLLs
# from the prefix, the compiler's runtime from mingw-w64; the system's own are not shipped.
say "adding the DLLs the programs import"
search=("$prefix/bin" "$prefix/lib" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
mkdir -p "$folder/plugins/platforms" "$folder/plugins/styles" "$folder/plugins/imageformats"
cp "$prefix/plugins/platforms/qwindows.dll" "$folder/plugins/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$folder/plugins/styles/"
for format in qgif qico qjpeg qtiff qwebp; do
    cp "$prefix/plugins/imageformats/$format.dll" "$folder/plugins/imageformats/"
done
# libheif is loaded with the first HEIC or AVIF photograph, not imported
cp "$prefix/bin/libheif.dll" "$folder/"
declare -A shipped=([libheif.dll]=1)
pending=("$folder"/*.exe "$folder"/*.dll "$folder"/plugins/*/*.dll)
while ((${#pending[@]})); do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [[ -n ${shipped[$key]:-} ]] && continue
        shipped[$key]=1
        for dir in "${search[@]}"; do
            if [[ -f $dir/$dll ]]; then
                cp "$dir/$dll" "$folder/"
                pending+=("$folder/$dll")
                break
            fi
        done
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
find "$folder" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
say "the folder: $(du -sh "$folder" | cut -f1)"

if $installer; then
    say "making the installer and the zip"
    rm -f "$out"/seedquiz-setup-*.exe "$out"/seedquiz-*-windows.zip
    # the uninstaller removes these and nothing else
    (cd "$folder" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|' &&
        find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|') \
        >"$out/files.nsh"
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" \
        -DOUTFILE="$out/seedquiz-setup-$version.exe" -DLICENSE="$root/LICENSE" \
        -DICON="$out/cross/packaging/windows/seedquiz.ico" -DFILES="$out/files.nsh" \
        packaging/windows/seedquiz.nsi >"$out/nsis.log"
    (cd "$out" && rm -rf "seedquiz-$version" && cp -r seedquiz "seedquiz-$version" &&
        zip -qr9 "seedquiz-$version-windows.zip" "seedquiz-$version" && rm -rf "seedquiz-$version")
    say "$out/seedquiz-setup-$version.exe: $(du -h "$out/seedquiz-setup-$version.exe" | cut -f1)"
    say "$out/seedquiz-$version-windows.zip: $(du -h "$out/seedquiz-$version-windows.zip" | cut -f1)"
fi
say "done in $((SECONDS - start)) s"
