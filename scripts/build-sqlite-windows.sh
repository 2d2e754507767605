#!/usr/bin/env bash
# Builds the SQLite that pomu.exe is linked with: Debian's own sqlite3 source, the same version
# as the host's libsqlite3-dev, made into its single-file form with the host's tools and compiled
# with MinGW-w64 as a static library. Built once per machine into a cache outside the clone,
# keyed by the version and this script's hash; later runs only print where it is.
#
#   scripts/build-sqlite-windows.sh    prints the prefix (include/, lib/) on its last line
#
# The cache is that of scripts/build-qt-windows.sh, whose deb-src entries it uses (the test
# command runs that one first). A build takes about a minute.
set -euo pipefail
script=$(readlink -f "$0")

version=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
key=$(sha256sum "$script" | cut -c1-12)
if [ -n "${POMU_CACHE:-}" ]; then
    cache=$POMU_CACHE
elif mkdir -p /var/cache/pomu 2>/dev/null && [ -w /var/cache/pomu ]; then
    cache=/var/cache/pomu
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/pomu
fi
prefix=$cache/sqlite-windows-${version//[^A-Za-z0-9.+-]/_}-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
say() { echo "build-sqlite-windows: $*" >&2; }

work=$(mktemp -d "$cache/sqlite-work-XXXXXX")
trap 'rm -rf "$work"' EXIT
say "fetching Debian's sqlite3 $version source (its patches are applied as it unpacks)"
(cd "$work" && apt-get source -qq "sqlite3=$version" >/dev/null 2>&1) || {
    say "cannot fetch the source: the deb-src entries come from scripts/build-qt-windows.sh"
    exit 1
}
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'sqlite3-*' | head -n 1)

say "making the single-file form (sqlite3.c) with the host's tools"
mkdir "$work/amalgamation"
(cd "$work/amalgamation" && "$source_dir/configure" --disable-tcl >/dev/null &&
    make -j"$(nproc)" sqlite3.c >/dev/null)

say "compiling it with MinGW-w64"
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
# Safe to share between threads (the window records on its disk threads); no loadable extensions.
x86_64-w64-mingw32-gcc -O2 -c "$work/amalgamation/sqlite3.c" -o "$work/sqlite3.o" \
    -DSQLITE_THREADSAFE=1 -DSQLITE_DQS=0 -DSQLITE_OMIT_LOAD_EXTENSION
x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$work/amalgamation/sqlite3.h" "$prefix/include/"
echo "$version" >"$prefix/VERSION"
touch "$prefix/.complete"
echo "$prefix"
