#!/usr/bin/env bash
# Builds seedquiz for 64-bit Windows on this Debian machine and makes its installers:
#   build/windows/seedquiz-setup-VERSION.exe   NSIS installer (for everyone or for one user)
#   build/windows/seedquiz-VERSION.msi         the same files as a per-machine MSI
#   build/windows/seedquiz-VERSION-windows.zip the same folder, for PCs that allow no installer
# The libraries (Qt base with its TIFF and WebP plugins, libjpeg-turbo, libheif with
# libde265 and dav1d) are cross-built from Debian's source packages once, into ~/.cache/seedquiz
# (scripts/windows-libs.sh, scripts/windows-imageformats.sh); later runs take them from there.
# Signs the programs and both installers when SEEDQUIZ_SIGN_PKCS12 names a PKCS#12 file whose
# password is in SEEDQUIZ_SIGN_PASSWORD.
# Usage: scripts/windows.sh [--no-installer]
set -euo pipefail
# shellcheck source=scripts/windows-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"
cd "$root"

installer=true
[[ ${1:-} == --no-installer ]] && installer=false

need_packages cmake g++ make pkg-config python3 qt6-base-dev qt6-l10n-tools libjpeg62-turbo-dev \
    libheif-dev g++-mingw-w64-x86-64-posix wine64 wine nsis wixl osslsigncode ninja-build \
    meson nasm dpkg-dev zip xvfb fonts-liberation2 qt6-translations-l10n

mkdir -p "$out"
start=$SECONDS
# SEEDQUIZ_WINDOWS_PREFIX, when given, names libraries made before; they are used as they are
prefix=${SEEDQUIZ_WINDOWS_PREFIX:-$(scripts/windows-libs.sh --prefix)}
if [[ -n ${SEEDQUIZ_WINDOWS_PREFIX:-} ]]; then
    [[ -f $prefix/.complete ]] || { say "$prefix holds no complete libraries" && exit 1; }
else
    [[ -f $prefix/.complete ]] ||
        say "cross-building the libraries into $prefix ($first_build_time; the log is $out/libs.log)"
    scripts/windows-libs.sh >/dev/null 2>"$out/libs.log"
    scripts/windows-imageformats.sh "$prefix" 2>>"$out/libs.log"
fi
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

version=$(project_version)
folder=$out/seedquiz
rm -rf "$folder"
cmake --install "$out/cross" --prefix "$folder" --strip >>"$out/cross.log"

# What the programs import, found the way Windows' loader looks: Qt's and the libraries' DLLs
# from the prefix, the compiler's runtime from mingw-w64; the system's own are not shipped.
say "adding the DLLs the programs import"
read -ra runtime <<<"$(mingw_runtime_dirs)"
search=("$prefix/bin" "$prefix/lib" "${runtime[@]}")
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

$installer && scripts/windows-package.sh "$folder" "$version" "$out"
say "done in $((SECONDS - start)) s"
