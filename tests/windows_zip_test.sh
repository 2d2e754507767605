#!/usr/bin/env bash
# The players' zip: unpacked into a folder with a Japanese name, as a player would, both programs
# start from there and need no DLL beside them.
# Usage: windows_zip_test.sh ZIP MAKE_EXAMPLES WINEPREFIX
set -uo pipefail
zip=$(realpath "$1") make_examples=$(realpath "$2")
source "$(dirname "$0")/wine_env.sh" "$3"
folder="$WINEPREFIX/drive_c/ゲーム/ぽむ $$"
trap 'rm -rf "$folder"' EXIT
passes=0 failures=0
check() {  # what, then a command that must succeed
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        passes=$((passes + 1))
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

mkdir -p "$folder" && (cd "$folder" && cmake -E tar xf "$zip")
listing=$(cd "$folder" && ls | sort | tr '\n' ' ')
check "the zip holds the programs, the license and the read-me ($listing)" \
    test "$listing" = "LICENSE README.txt pomu-report.exe pomu.exe "
check "the read-me has Windows line ends" grep -q $'\r$' "$folder/README.txt"
# Only the system's own DLLs: nothing of Qt, the compiler's libraries or a thread library.
only_system_dlls() {
    local imports
    imports=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p')
    echo "$1: $(echo $imports)"
    ! grep -qiE '^(qt|lib|msvcp|vcruntime)' <<<"$imports"
}
check "pomu.exe needs no DLL beside it" only_system_dlls "$folder/pomu.exe"
check "pomu-report.exe needs no DLL beside it" only_system_dlls "$folder/pomu-report.exe"

run() { (cd "$folder" && "$wine" "$@" 2>&1); }
check "pomu-report.exe --version" grep -q '^pomu-report [0-9]' <<<"$(run pomu-report.exe --version)"
check "pomu.exe --version, on the console it was started from" \
    grep -q '^pomu [0-9]' <<<"$(run pomu.exe --version)"
check "pomu.exe --help" grep -q 'PATH' <<<"$(run pomu.exe --help)"
"$make_examples" "$folder/saves" >/dev/null
check "pomu-report.exe writes the reports there" \
    bash -c 'cd "$1" && "$2" pomu-report.exe "saves\RECORD01.BIN" && test -f saves/RECORD01.ZST' \
    _ "$folder" "$wine"
check "pomu.exe opens its window (offscreen) and ends after the first paint" \
    env WINEQT_QPA_PLATFORM=offscreen POMU_QUIT_AFTER_FIRST_PAINT=1 \
    bash -c 'cd "$1" && "$2" pomu.exe "saves\RECORD01.BIN"' _ "$folder" "$wine"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
