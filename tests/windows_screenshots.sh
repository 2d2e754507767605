#!/usr/bin/env bash
# pomu.exe under Wine on a virtual display, with Windows' own platform (not offscreen), showing a
# sample record at scale 1 and 2: the pictures land in OUTDIR (windows_1x.png, windows_2x.png).
# Usage: windows_screenshots.sh POMU_EXE MAKE_EXAMPLES OUTDIR WINEPREFIX
set -euo pipefail
pomu=$(realpath "$1") make_examples=$(realpath "$2") out=$3
source "$(dirname "$0")/wine_env.sh" "$4"
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_examples" "$work/セーブ データ" >/dev/null
wait_for_wine_to_end  # the pictures are taken alone
for scale in 1 2; do
    rm -f "$out/windows_${scale}x.png"
    (cd "$work/セーブ データ" &&
        WINEQT_SCALE_FACTOR=$scale POMU_SCREENSHOT="Z:$out/windows_${scale}x.png" timeout 120 \
            xvfb-run -a -s "-screen 0 1920x1080x24" "$wine" "$pomu" "RECORD02.BIN")
    test -s "$out/windows_${scale}x.png"
    echo "ok: $out/windows_${scale}x.png"
done
