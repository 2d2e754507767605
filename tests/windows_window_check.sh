#!/usr/bin/env bash
# The Windows window (its tests built for Windows, under Wine) saves every record of folders with
# a Japanese name and below a path longer than 260 characters, clicked and saved as a player
# does; the Linux pomu-report writes the same records' reports: they must be byte for byte the
# same.
# Usage: windows_window_check.sh LINUX_POMU_REPORT WINDOWS_UI_TESTS_EXE MAKE_EXAMPLES WINEPREFIX
set -euo pipefail
linux_report=$(realpath "$1") ui_tests=$(realpath "$2") make_examples=$(realpath "$3")
source "$(dirname "$0")/wine_env.sh" "$4"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

long=$long_folder
folders=("セーブ データ" "$long/長い パス")
"$make_examples" "$work/examples"
for folder in "${folders[@]}"; do
    mkdir -p "$work/windows/$folder"
    cp "$work/examples/"*.BIN "$work/windows/$folder/"
    head -c 20000 /dev/urandom >"$work/windows/$folder/RECORD06.BIN"
done
cp -r "$work/windows" "$work/linux"
longest="$work/windows/$long/長い パス/RECORD01.BIN"
if [ ${#longest} -le 260 ]; then
    echo "the long path is not longer than 260 characters" >&2
    exit 1
fi

given=""
for folder in "${folders[@]}"; do given+="Z:$work/windows/$folder;"; done
(cd "$work" && POMU_SAVE_FOLDERS="$given" WINEQT_QPA_PLATFORM=offscreen \
    WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/opentype/ipafont-gothic \
    "$wine" "$ui_tests" saveEveryRecordOfTheFoldersGiven)
for folder in "${folders[@]}"; do
    "$linux_report" "$work/linux/$folder"
done

reports=$(find "$work/windows" -name '*.ZST' | wc -l)
if [ "$reports" -lt 8 ] || ! diff -r "$work/linux" "$work/windows"; then
    echo "FAILED: the window's reports differ from the Linux build's, or too few ($reports)"
    exit 1
fi
echo "ok: $reports reports of each kind written by the Windows window, byte for byte the Linux build's"
