#!/usr/bin/env bash
# Builds pomu with its tests and runs every test: first the whole suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang) together with a bounded fuzz run,
# then the Windows build (MinGW-w64, with a static Qt built from Debian's source) under Wine,
# then the plain build's suite, which also compares the Linux and the Windows programs, checks
# the players' zip, tests the browser page in headless Chromium and holds every function to the
# limits of .clang-tidy.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
command -v npm >/dev/null || scripts/deps.sh npm
jobs=$(nproc)

# The browser page and the tools of its tests (the versions locked in web/package-lock.json).
web/build.sh build/web-page
npm ci --prefix web --no-audit --no-fund --loglevel=error

# The window for Windows needs Qt for Windows, built from Debian's source once per machine (the
# first time takes half an hour or more; the progress shows here) and then found in its cache
# outside the clone.
qt_windows=$(scripts/build-qt-windows.sh | tee /dev/stderr | tail -n 1)
# SQLite for Windows (the history of records), from Debian's source in the same way.
sqlite_windows=$(scripts/build-sqlite-windows.sh | tail -n 1)
# The compilers' cache beside it: a run after the first compiles again only what changed, in
# whatever folder the clone is.
export CCACHE_DIR=$(dirname "$qt_windows")/ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=4G
cached=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DPOMU_FUZZ=ON "$cached" >/dev/null
cmake --build build/sanitize -j"$jobs"

# Windows: Wine gets a prefix of the build's own, ended with the run.
windows=$PWD/build/windows
export WINEPREFIX=$windows/wine WINEDEBUG=-all
wine=$(command -v /usr/lib/wine/wine64 || command -v wine64)
wineserver=$(command -v /usr/lib/wine/wineserver64 || command -v wineserver)
trap '"$wineserver" -k 2>/dev/null || true' EXIT
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE="$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DSQLite3_INCLUDE_DIR="$sqlite_windows/include" \
    -DSQLite3_LIBRARY="$sqlite_windows/lib/libsqlite3.a" "$cached" >/dev/null
"$wine" wineboot --init  # the prefix, made once before the tests start Wine side by side
"$wineserver" -w
# A Japanese font in the prefix, as a Japanese Windows has one.
cp /usr/share/fonts/opentype/ipafont-gothic/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
cmake --build build/windows -j"$jobs"
(cd build/windows && cpack -G ZIP >/dev/null)  # the players' zip

# The full preset (build/test), with the Windows build and the browser page to test against.
cmake --preset full -DPOMU_WINDOWS_BUILD="$windows" -DPOMU_WINEPREFIX="$WINEPREFIX" \
    -DPOMU_WEB_PAGE="$PWD/build/web-page" "$cached" >/dev/null
cmake --build build/test -j"$jobs"

export QT_QPA_PLATFORM=offscreen
echo "== Sanitizer build and bounded fuzz run =="
(cd build/sanitize && ctest --output-on-failure --timeout 600 -j"$jobs")
echo "== Windows build under Wine =="
# Wine's server and its services are started apart from the suite: whichever test started them
# would hand them its output, and ctest would wait for that test until the server ends.
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wine" cmd /c exit </dev/null >/dev/null 2>&1
(cd build/windows && ctest --output-on-failure --timeout 600 -j"$jobs")
"$wineserver" -k  # the checks below start Wine afresh, some of them on a display
echo "== Tests =="
cd build/test
ctest --output-on-failure --timeout 600 -j"$jobs"
