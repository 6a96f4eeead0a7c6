#!/usr/bin/env bash
# Makes the installers and the zip of an installed Windows folder, signed when a certificate
# is given (scripts/windows-sign.sh):
#   DEST/seedquiz-setup-VERSION.exe    NSIS, for everyone or for one user, with a classroom set
#   DEST/seedquiz-VERSION.msi          per machine, for Group Policy and the like
#   DEST/seedquiz-VERSION-windows.zip  the folder, started by double-clicking seedquiz-launch.exe
# scripts/windows.sh runs it on the folder it installed; the Wine tests run it on a copy to make
# an older version to upgrade from.
# Usage: scripts/windows-package.sh FOLDER VERSION DEST
set -euo pipefail
# shellcheck source=scripts/windows-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"
folder=$(cd "$1" && pwd)
version=$2
dest=$3
icon=$out/cross/packaging/windows/seedquiz.ico
mkdir -p "$dest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

nsis_sign=()
if [[ -n ${SEEDQUIZ_SIGN_PKCS12:-} ]]; then
    say "signing with the certificate in $SEEDQUIZ_SIGN_PKCS12"
    "$root/scripts/windows-sign.sh" "$folder"/*.exe
    nsis_sign=(-DSIGN="$root/scripts/windows-sign.sh")
else
    say "NOT SIGNED: no certificate given (SEEDQUIZ_SIGN_PKCS12 with SEEDQUIZ_SIGN_PASSWORD);" \
        "Windows will show the programs and the installers as from an unknown publisher"
fi

say "making the installers and the zip"
rm -f "$dest/seedquiz-setup-$version.exe" "$dest/seedquiz-$version.msi" \
    "$dest/seedquiz-$version-windows.zip"
# the uninstaller removes these and nothing else
(cd "$folder" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|' &&
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|') \
    >"$work/files.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" \
    -DOUTFILE="$dest/seedquiz-setup-$version.exe" -DLICENSE="$root/LICENSE" -DICON="$icon" \
    -DFILES="$work/files.nsh" -DSIZE_KB="$(du -sk "$folder" | cut -f1)" "${nsis_sign[@]}" \
    "$root/packaging/windows/seedquiz.nsi" >"$work/nsis.log" || {
    cat "$work/nsis.log" >&2
    exit 1
}

# wixl takes the files by paths relative to where it runs
ln -s "$folder" "$work/files"
cp "$icon" "$work/seedquiz.ico"
(cd "$folder" && find . -type f -printf '%P\n' | sort) |
    wixl-heat --prefix "" --directory-ref INSTALLDIR --component-group Files \
        --var var.SourceDir --win64 >"$work/files.wxs"
(cd "$work" && wixl --arch x64 -D Version="$version" -D SourceDir=files -D Icon=seedquiz.ico \
    -D Win64=yes -o "$dest/seedquiz-$version.msi" "$root/packaging/windows/seedquiz.wxs" files.wxs)

if [[ -n ${SEEDQUIZ_SIGN_PKCS12:-} ]]; then
    "$root/scripts/windows-sign.sh" "$dest/seedquiz-setup-$version.exe" "$dest/seedquiz-$version.msi"
fi

# Notepad reads the README with Windows' line ends
mkdir "$work/seedquiz-$version"
cp -r "$folder/." "$work/seedquiz-$version/"
sed 's/$/\r/' "$root/packaging/windows/README.txt" >"$work/seedquiz-$version/README.txt"
(cd "$work" && zip -qr9 "$dest/seedquiz-$version-windows.zip" "seedquiz-$version")
for file in "seedquiz-setup-$version.exe" "seedquiz-$version.msi" "seedquiz-$version-windows.zip"; do
    say "$dest/$file: $(du -h "$dest/$file" | cut -f1)"
done
