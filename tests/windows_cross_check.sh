#!/usr/bin/env bash
# The Linux pomu-report and the Windows pomu-report.exe (under Wine) on the same records, in
# folders with Japanese names and spaces and below a path longer than 260 characters: their
# reports, --view output, messages and exit codes must agree.
# Usage: windows_cross_check.sh LINUX_POMU_REPORT WINDOWS_POMU_REPORT_EXE MAKE_EXAMPLES WINEPREFIX
set -euo pipefail
linux_report=$(realpath "$1") windows_report=$(realpath "$2") make_examples=$(realpath "$3")
source "$(dirname "$0")/wine_env.sh" "$4"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One tree of records, copied for each program.
long=$long_folder
folders=("セーブ データ" "plain" "$long/長い パス")
mkdir -p "$work/source"
"$make_examples" "$work/source/examples"
for folder in "${folders[@]}"; do
    mkdir -p "$work/source/$folder"
    cp "$work/source/examples/"*.BIN "$work/source/$folder/"
    head -c 5000 "$work/source/examples/RECORD02.BIN" >"$work/source/$folder/RECORD04.BIN"
    : >"$work/source/$folder/RECORD05.BIN"
    head -c 20000 /dev/urandom >"$work/source/$folder/RECORD06.BIN"
    cp "$work/source/examples/RECORD03.BIN" "$work/source/$folder/record07.bin"
done
rm -r "$work/source/examples"
cp -r "$work/source" "$work/linux"
cp -r "$work/source" "$work/windows"
longest="$work/windows/$long/長い パス/RECORD01.BIN"
if [ ${#longest} -le 260 ]; then
    echo "the long path is not longer than 260 characters" >&2
    exit 1
fi

failures=0
check() {  # name, then the arguments (relative paths with /)
    local name=$1
    shift
    local windows_args=()
    for argument in "$@"; do windows_args+=("${argument//\//\\}"); done
    local linux_code=0 windows_code=0
    (cd "$work/linux" && "$linux_report" "$@" >"$work/linux.out" 2>"$work/linux.err") || linux_code=$?
    (cd "$work/windows" && "$wine" "$windows_report" "${windows_args[@]}" \
        >"$work/windows.out" 2>"$work/windows.err") || windows_code=$?
    tr '\\' / <"$work/windows.err" >"$work/windows.err.slashes"
    # File names in JSON and CSV: "plain\\RECORD01.BIN" (JSON, each folder so) or
    # "plain\RECORD01.BIN".
    sed -E -e ':folder' -e 's#("file":"[^"]*)\\\\#\1/#' -e 't folder' \
        -e 's#\\{1,2}([Rr][Ee][Cc][Oo][Rr][Dd])#/\1#g' <"$work/windows.out" >"$work/windows.out.slashes"
    if [ "$linux_code" != "$windows_code" ] ||
        ! cmp -s "$work/linux.out" "$work/windows.out.slashes" ||
        ! cmp -s "$work/linux.err" "$work/windows.err.slashes"; then
        echo "FAILED: $name (exit codes $linux_code and $windows_code)"
        diff "$work/linux.err" "$work/windows.err.slashes" | head -5 || true
        diff "$work/linux.out" "$work/windows.out.slashes" | head -4 | cut -c1-160 || true
        failures=$((failures + 1))
    else
        echo "ok: $name (exit code $linux_code)"
    fi
}

for folder in "${folders[@]}"; do
    records=()
    for n in 01 02 03 04 05 06; do records+=("$folder/RECORD$n.BIN"); done
    check "reports in '${folder:0:20}'" "${records[@]}" "$folder/RECORD09.BIN" "$folder/record07.dat"
    check "view in '${folder:0:20}'" --view "${records[@]}" "$folder/record07.bin"
done
check "JSON of a folder" --json "plain"
check "JSON of a folder below a long path" --json "${folders[2]}"
check "CSV of a folder" --csv "${folders[0]}"
check "a difference" --diff "plain/RECORD01.BIN" "plain/RECORD02.BIN"
check "usage error" --frobnicate
check "version" --version

reports=$(find "$work/linux" -name '*.DAT' | wc -l)
if [ "$reports" -lt 15 ] || ! diff -r "$work/linux" "$work/windows" >"$work/tree.diff"; then
    echo "FAILED: the reports differ, or too few were written ($reports)"
    head -20 "$work/tree.diff"
    failures=$((failures + 1))
else
    echo "ok: $reports reports of each kind byte for byte the same"
fi
[ "$failures" -eq 0 ]
