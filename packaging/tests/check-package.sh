#!/usr/bin/env bash
# Builds the Debian package from a built tree, runs Debian's package checker on it, unpacks it
# into a temporary root, checks its metadata and manual pages, and starts the installed themed
# program from its desktop entry's working folder under a private X server, to see its start
# page come up without an error box.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package check: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/pkg/*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libjpeg62-turbo qt6-qpa-plugins fonts-liberation2 libheif1; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

# No error and no warning; notes of information stand, and so do the package's own overrides.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log" >&2; fail "lintian objects to the package"; }

root=$work/root
dpkg-deb -x "$deb" "$root"
metainfo=$root/usr/share/metainfo/org.seedquiz.Seedquiz.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo"
desktop-file-validate "$root"/usr/share/applications/*.desktop
# Every entry of the application menu has a Czech name, and no two share a comment in either
# language: the two quiz entries sit side by side and must be told apart.
for key in Comment 'Comment\[cs\]'; do
    shared=$(sed -n "s/^$key=//p" "$root"/usr/share/applications/*.desktop | sort | uniq -d)
    [[ -z $shared ]] || fail "two entries share the comment $shared"
done
for entry in "$root"/usr/share/applications/*.desktop; do
    czech=$(sed -n 's/^Name\[cs\]=//p' "$entry")
    [[ -n $czech && $czech != *"(plain)"* ]] || fail "${entry##*/} has no Czech name: $czech"
done
installed=$(ls "$root/usr/bin")
provided=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo" | sort)
[[ $provided == "$installed" ]] \
    || fail "the metainfo provides $(echo $provided), the package installs $(echo $installed)"

# Every program has its page in English and in Czech; each renders without a complaint from
# groff or man and has the name line the manual's index reads.
for program in $installed; do
    for page in "$root/usr/share/man/man1/$program.1.gz" "$root/usr/share/man/cs/man1/$program.1.gz"; do
        [[ -s $page ]] || fail "no manual page ${page#"$root"}"
        complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [[ -z $complaints ]] || fail "${page#"$root"} does not render cleanly: $complaints"
        whatis=$(lexgrog "$page") || fail "${page#"$root"} has no name line"
        [[ $whatis == *"\"$program - "* ]] || fail "${page#"$root"} names another program: $whatis"
        # no program name or path is hyphenated at the end of a line, at any common width
        for width in 64 80; do
            broken=$(LC_ALL=C.UTF-8 MANWIDTH=$width man -E UTF-8 -l -Tutf8 "$page" 2>/dev/null |
                sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g' | grep -E '(seed|/)[^ ]*‐$' || true)
            [[ -z $broken ]] || fail "${page#"$root"} hyphenates a name at width $width: $broken"
        done
        # a Czech page binds one-letter prepositions and conjunctions to the next word
        if [[ $page == */cs/* ]]; then
            loose=$(zcat "$page" | grep -v '^[.'"'"']' | grep -E '(^|[ (])[ksvzouaiKSVZOUAI]( |$)' || true)
            [[ -z $loose ]] || fail "${page#"$root"} leaves a one-letter word free: $loose"
        fi
    done
done
for icon in seedquiz seedquiz-plain; do
    [[ -s $root/usr/share/icons/hicolor/32x32/apps/$icon.xpm ]] || fail "no icon $icon"
done

entry=$root/usr/share/applications/seedquiz.desktop
folder=$(sed -n 's/^Path=//p' "$entry")
program=$(sed -n 's/^Exec=//p' "$entry")
[[ -f $root$folder/obr/3/0.jpg ]] || fail "no pictures under $folder"
"$root/usr/bin/seedquiz-check" >/dev/null 2>&1 && fail "seedquiz-check passed outside the folder"
(cd "$root$folder" && "$root/usr/bin/seedquiz-check" >"$work/check.log") \
    || { cat "$work/check.log" >&2; fail "the installed picture folder is incomplete"; }

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
display=:$(head -n1 "$work/display")

# The entry runs the launcher with the program's name; the launcher finds the packaged set
# through XDG_DATA_DIRS, as it does on a desktop where the teacher has no set of their own.
read -r launcher name <<<"$program"
[[ $launcher == /* && -n $name ]] || fail "the entry's Exec is not the launcher and a program: $program"
mkdir -p "$work/home"
(cd / && exec env DISPLAY="$display" XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$root/usr/share" \
    "$root$launcher" "$name") &
pids+=($!)

# Titles of the windows on screen (Qt keeps some unmapped helper windows of its own).
titles() {
    DISPLAY=$display xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "\([^"]*\)".*/\1 \2/p' |
        while read -r id title; do
            if DISPLAY=$display xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
                echo "$title"
            fi
        done
}
shown() { titles >"$work/titles"; grep -qx "$1" "$work/titles"; }
for _ in $(seq 200); do
    shown "Start page" && break
    sleep 0.1
done
shown "Start page" || fail "the installed seedquiz showed no start page"
# An error box would be titled with the program's name.
sleep 0.5
shown "seedquiz" && fail "the installed seedquiz showed an error box"
kill -0 "${pids[1]}" || fail "the installed seedquiz ended by itself"

# The desktop groups the running window under its entry by StartupWMClass, which must be the
# class part of the window's WM_CLASS: the program's title.
for name in seedquiz seedquiz-plain; do
    wmclass=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$name.desktop")
    [[ $wmclass == "$name" ]] || fail "$name.desktop has StartupWMClass=$wmclass, not $name"
done
page=$(DISPLAY=$display xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Start page".*/\1/p' | head -n1)
running=$(DISPLAY=$display xprop -id "$page" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ $running == "$wanted" ]] || fail "the start page's window class is '$running', the entry says '$wanted'"
echo "package check: $(basename "$deb") installs and starts"
