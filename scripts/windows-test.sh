#!/usr/bin/env bash
# The Windows build's tests under Wine: the project's unit and widget tests cross-built and run
# through scripts/windows-run.sh on a private Xvfb, then the installer and the installed
# programs seen from outside (tests/windows/tst_wine.cpp). Needs the cross-built libraries in
# the cache; without them it says so in one line and passes, since building them is
# scripts/windows.sh's long first run, not the test command's.
# --installer-only leaves the cross-built unit and widget tests out.
# Usage: scripts/windows-test.sh [--if-cached] [--installer-only]
set -euo pipefail
# shellcheck source=scripts/windows-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"
cd "$root"
if_cached=false
unit=true
for arg; do
    case $arg in
    --if-cached) if_cached=true ;;
    --installer-only) unit=false ;;
    --unit) ;; # the default
    *) echo "usage: scripts/windows-test.sh [--if-cached] [--installer-only]" >&2 && exit 2 ;;
    esac
done

prefix=${SEEDQUIZ_WINDOWS_PREFIX:-$(scripts/windows-libs.sh --prefix)}
if [[ ! -f $prefix/.complete ]]; then
    if $if_cached; then
        say "the Windows tests under Wine are skipped: the cross-built libraries are not in" \
            "$prefix (scripts/windows.sh builds them once: $first_build_time)"
        exit 0
    fi
    say "the cross-built libraries are missing: run scripts/windows.sh first" >&2
    exit 1
fi

need_packages openssl osslsigncode unzip
mkdir -p "$out"
t0=$SECONDS
# the libraries' own steps (the image plugins) still run unless a prefix was given
scripts/windows.sh 2>&1 | tee "$out/windows.log"
export SEEDQUIZ_WINDOWS_PREFIX=$prefix
version=$(project_version)

# One Xvfb of this run's own for the tests' windows, on a display number it picks itself.
rm -f "$out/xvfb.display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/xvfb.display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $out/xvfb.display ]] && break
    sleep 0.1
done
DISPLAY=:$(cat "$out/xvfb.display")
export DISPLAY
export WINEPREFIX=$out/wine-tests
cleanup() {
    WINEPREFIX=$out/wine-tests wineserver -k 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The server stays up for the whole run; then so do the system processes wineboot starts (a
# server that persists never ends them), none holding a test's output, and no test waits for
# them to start. The prefix is made once, with the display up, before the tests run in parallel.
wineserver -p </dev/null >/dev/null 2>&1 || true
HOME=$out/wine-home wineboot -i </dev/null >/dev/null 2>&1 || true
# Without a window manager on the Xvfb, Wine waits up to 2 s for one at each window shown or
# hidden; windows it manages itself, as Windows does, need no such wait.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
failed=0
if $unit; then
    say "building the unit and widget tests for Windows"
    # a test that does not build fails, the others still run
    cmake --build --preset windows -j "$jobs" -- -k 0 >>"$out/cross.log" || {
        grep -B2 -A3 'error:' "$out/cross.log" | tail -n 30 >&2
        failed=1
    }
    # A Czech Windows, as in the schools: under Wine a program's ANSI code page follows its
    # LC_CTYPE, from locales made here (the machine needs none installed); the language the
    # tests ask for is theirs to set, English unless they say otherwise.
    mkdir -p "$out/locales"
    for locale in cs_CZ en_US en_GB; do
        [[ -d $out/locales/$locale.UTF-8 ]] ||
            localedef -i "$locale" -f UTF-8 "$out/locales/$locale.UTF-8" >/dev/null
    done
    say "the unit and widget tests under Wine"
    t1=$SECONDS
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="$out/locales" LANG=en_US.UTF-8 \
        LC_CTYPE=cs_CZ.UTF-8 HOME="$out/wine-home" ctest --preset windows -j "$jobs" || failed=1
    say "unit and widget tests under Wine: $((SECONDS - t1)) s"
fi

# An older version to upgrade from, signed with a certificate made for this run alone: the
# same programs as version 0.0.1 with one file more, which the upgrade must take away.
say "an older version, signed with a throwaway certificate"
t2=$SECONDS
previous=$out/previous
signing=$out/signing
rm -rf "$previous" "$signing"
mkdir -p "$signing"
: >"$out/signing.log"
cp -r "$out/seedquiz" "$signing/folder"
echo "installed by 0.0.1 only" >"$signing/folder/previous-only.txt"
SEEDQUIZ_SIGN_PASSWORD=$(head -c 18 /dev/urandom | base64)
export SEEDQUIZ_SIGN_PASSWORD
printf '%s' "$SEEDQUIZ_SIGN_PASSWORD" >"$signing/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=seedquiz test signing" \
    -keyout "$signing/key.pem" -out "$signing/certificate.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$signing/key.pem" -in "$signing/certificate.pem" \
    -passout "file:$signing/password" -out "$signing/certificate.p12"
SEEDQUIZ_SIGN_PKCS12=$signing/certificate.p12 scripts/windows-package.sh "$signing/folder" 0.0.1 \
    "$previous" 2>>"$out/signing.log" || {
    tail -n 20 "$out/signing.log" >&2
    failed=1
}
unset SEEDQUIZ_SIGN_PASSWORD
for signed in "$signing/folder/seedquiz.exe" "$signing/folder/seedquiz-launch.exe" \
    "$previous/seedquiz-setup-0.0.1.exe" "$previous/seedquiz-0.0.1.msi"; do
    osslsigncode verify -CAfile "$signing/certificate.pem" -in "$signed" >>"$out/signing.log" 2>&1 || {
        say "the signature of $signed does not verify (see $out/signing.log)" >&2
        failed=1
    }
done
if [[ -z ${SEEDQUIZ_SIGN_PKCS12:-} ]] && ! grep -q "NOT SIGNED" "$out/windows.log"; then
    say "the build without a certificate did not say that it is not signed" >&2
    failed=1
fi

say "the installers and the installed programs under Wine"
cmake --build build/default --target tst_wine -j "$jobs" >/dev/null
SEEDQUIZ_WINDOWS_INSTALLER=$out/seedquiz-setup-$version.exe SEEDQUIZ_WINDOWS_PREVIOUS=$previous \
    SEEDQUIZ_WINE_ROOT=$out/wine-install \
    SEEDQUIZ_NATIVE_CHECK=$root/build/default/tools/check/seedquiz-check \
    build/default/tests/windows/tst_wine || failed=1
say "installed programs under Wine: $((SECONDS - t2)) s; all Windows tests: $((SECONDS - t0)) s"
exit "$failed"
