#!/usr/bin/env bash
# The players' zip: unpacked into a folder with a Japanese name on a Windows of its own (a new
# Wine prefix, as a player's machine has nothing of ours), both programs start from there, need
# no DLL beside them, and the window opens on a display.
# Usage: windows_zip_test.sh ZIP MAKE_EXAMPLES
set -uo pipefail
zip=$(realpath "$1") make_examples=$(realpath "$2")
machine=$(mktemp -d)
source "$(dirname "$0")/wine_env.sh" "$machine/wine"
trap '"$wineserver" -k 2>/dev/null; rm -rf "$machine"' EXIT
"$wine" wineboot --init >/dev/null 2>&1 && "$wineserver" -w
folder="$WINEPREFIX/drive_c/ゲーム/ぽむ"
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
# Notepad before Windows 10 1903 takes a file without a byte-order mark as the ANSI code page.
check "the read-me is UTF-8 with a byte-order mark" \
    test "$(head -c 3 "$folder/README.txt" | od -An -tx1 | tr -d ' \n')" = efbbbf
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
wait_for_wine_to_end  # the programs above ran without a display
check "pomu.exe opens its window and ends after the first paint" \
    env POMU_QUIT_AFTER_FIRST_PAINT=1 timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash -c 'cd "$1" && "$2" pomu.exe "saves\RECORD01.BIN"' _ "$folder" "$wine"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
