#!/usr/bin/env bash
# Builds the Qt that pomu.exe is linked with: Debian's own qt6-base source, the same version as
# the host's Qt tools, cross-built with MinGW-w64 as a static library of Core, Gui, Widgets,
# Test and the windows and offscreen platform plugins. Built once per machine into a cache
# outside the clone, keyed by the Qt version and this script's hash; later runs only print
# where it is.
#
#   scripts/build-qt-windows.sh        prints the Qt prefix on its last line of output
#
# The cache is $POMU_CACHE, else /var/cache/pomu when writable, else ~/.cache/pomu. The first
# build takes a quarter to half an hour on two cores.
set -euo pipefail
script=$(readlink -f "$0")
repo=$(dirname "$(dirname "$script")")

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$(sha256sum "$script" | cut -c1-12)
if [ -n "${POMU_CACHE:-}" ]; then
    cache=$POMU_CACHE
elif mkdir -p /var/cache/pomu 2>/dev/null && [ -w /var/cache/pomu ]; then
    cache=/var/cache/pomu
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/pomu
fi
prefix=$cache/qt-windows-${version//[^A-Za-z0-9.+-]/_}-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
say() { echo "build-qt-windows: $*" >&2; }

# Debian's source packages: a deb-src entry for each suite the system's deb entries name.
if ! apt-get source --print-uris -qq "qt6-base=$version" >/dev/null 2>&1; then
    say "adding deb-src entries for the system's suites"
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /Types:[^\n]*deb/ && !/deb-src/ {
             sub(/Types:[^\n]*/, "Types: deb-src"); print }' /etc/apt/sources.list.d/*.sources \
        2>/dev/null | $sudo tee /etc/apt/sources.list.d/pomu-deb-src.sources >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $sudo tee -a /etc/apt/sources.list.d/pomu-deb-src.list >/dev/null || true
    fi
    $sudo apt-get update -qq
fi

# A build that stopped halfway (an interrupted run) goes on where it stopped.
work=$cache/work-$key
mkdir -p "$work"
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
if [ -z "$source_dir" ]; then
    say "fetching Debian's qt6-base $version source (its patches are applied as it unpacks)"
    (cd "$work" && apt-get source -qq "qt6-base=$version" >/dev/null 2>&1)
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
fi

cat >"$work/toolchain.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
EOF

say "configuring a static qtbase for Windows (MinGW-w64) into $prefix"
# OpenGL stays: the windows platform does not build without it (it loads opengl32 only if used).
off=(sql network dbus xml concurrent printsupport vulkan icu tabletevent direct2d1_1
     sql_sqlite system_zlib system_pcre2 system_png system_jpeg system_harfbuzz system_freetype
     system_doubleconversion glib openssl)
features_off=()
for feature in "${off[@]}"; do features_off+=("-DFEATURE_$feature=OFF"); done
[ -f "$work/build/build.ninja" ] || cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_freetype=ON -DFEATURE_direct2d=ON \
    "${features_off[@]}" >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; exit 1; }
say "building (progress below)"
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
say "done"
echo "$prefix"
