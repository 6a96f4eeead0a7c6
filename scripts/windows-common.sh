# shellcheck shell=bash
# What the Windows scripts share, sourced by each: the paths, the Debian packages they need,
# the private apt configuration that fetches Debian's source packages, and a cross build of a
# CMake project. Sets root, jobs, cache, toolchain and out; runs nothing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${SEEDQUIZ_JOBS:-4}
export SEEDQUIZ_JOBS=$jobs
cache=${SEEDQUIZ_CACHE:-$HOME/.cache/seedquiz}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# shellcheck disable=SC2034 # for the scripts that source this
out=$root/build/windows
# shellcheck disable=SC2034
# measured on eight shared cores; Qt base is two thirds of it
first_build_time="about 30 minutes at -j4"

say() { echo "seedquiz windows: $*" >&2; }

project_version() { sed -n 's/^project(seedquiz VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"; }

# The compiler's runtime DLLs (libstdc++, libgcc, winpthread): the posix-thread GCC's folder
# and mingw-w64's own.
mingw_runtime_dirs() {
    local gcc
    gcc=$(printf '%s\n' /usr/lib/gcc/x86_64-w64-mingw32/*-posix | sort -V | tail -n 1)
    echo "$gcc" /usr/x86_64-w64-mingw32/lib
}

# Wine sees the whole file system as drive Z:.
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }

# need_packages PACKAGE...: installs those not installed yet, as root or through a sudo that
# asks no password; otherwise names them and stops.
need_packages() {
    local p missing=() as_root=()
    for p; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            as_root=(sudo)
        else
            say "these Debian packages are missing: ${missing[*]}; install them as root" \
                "(apt-get install ${missing[*]}) or run this script with sudo"
            exit 1
        fi
    fi
    say "installing ${missing[*]}"
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 \
        install -y -q --no-install-recommends "${missing[@]}" >&2
}

# A private apt configuration that knows Debian's source indexes; the machine's own sources
# stay as they are.
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
apt_ready() {
    [[ -f $apt_dir/.updated ]] && return 0
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" "$apt_dir/src"
    cat >"$apt_dir/sources.list" <<SOURCES
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
SOURCES
    apt-get "${apt_opts[@]}" -q update >&2
    touch "$apt_dir/.updated"
}

# fetch_source PACKAGE "VERSIONS" DEST RECORD: unpacks the first of the versions (newest first)
# that the mirror serves, Debian's patches applied, into DEST and appends "PACKAGE VERSION" to
# RECORD. A security revision can be in the index before the mirror holds its files, so each
# version is tried three times before the one after it.
fetch_source() {
    local pkg=$1 versions=$2 dest=$3 record=$4 v tries
    [[ -f $dest/.unpacked ]] && return 0
    apt_ready
    for v in $versions; do
        for tries in 1 2 3; do
            if (cd "$apt_dir/src" && apt-get "${apt_opts[@]}" -q source --download-only "$pkg=$v" >&2); then
                rm -rf "$dest"
                mkdir -p "$(dirname "$dest")"   # dpkg-source makes the folder, not its parent
                dpkg-source -x "$apt_dir/src/${pkg}_${v#*:}.dsc" "$dest" >&2
                touch "$dest/.unpacked"
                echo "$pkg $v" >>"$record"
                return 0
            fi
            sleep $((tries * 5))
        done
        say "$pkg $v is not on the mirror, trying the revision before"
    done
    say "no version of $pkg could be downloaded"
    return 1
}

# cross_cmake SOURCE BUILD [OPTION...]: configures a CMake project for Windows against the
# libraries in $prefix, builds it and installs it there (a later -DCMAKE_INSTALL_PREFIX wins).
# shellcheck disable=SC2154 # prefix is the caller's
cross_cmake() {
    local src=$1 build=$2
    shift 2
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DSEEDQUIZ_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >&2
    cmake --build "$build" -j "$jobs" >&2
    cmake --install "$build" >&2
}
