#!/usr/bin/env bash
# pomu.exe under Wine on a virtual display, with Windows' own platform (not offscreen), showing a
# sample record at scale 1 and 2, in Japanese and in English, and the history window of a record
# kept in three versions (pomu-report.exe --remember): the pictures land in OUTDIR
# (windows_1x.png, windows_2x.png, windows_en_1x.png, windows_en_2x.png, windows_history_1x.png,
# windows_history_2x.png).
# Usage: windows_screenshots.sh POMU_EXE MAKE_EXAMPLES OUTDIR WINEPREFIX POMU_REPORT_EXE
set -euo pipefail
pomu=$(realpath "$1") make_examples=$(realpath "$2") out=$3 report=$(realpath "$5")
source "$(dirname "$0")/wine_env.sh" "$4"
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_examples" "$work/セーブ データ" >/dev/null
wait_for_wine_to_end  # the pictures are taken alone
for language in ja en; do
    for scale in 1 2; do
        picture=$out/windows_${scale}x.png
        [ "$language" = ja ] || picture=$out/windows_${language}_${scale}x.png
        rm -f "$picture"
        (cd "$work/セーブ データ" &&
            WINEQT_SCALE_FACTOR=$scale POMU_SCREENSHOT="Z:$picture" timeout 120 \
                xvfb-run -a -s "-screen 0 1920x1080x24" "$wine" "$pomu" --lang $language "RECORD02.BIN")
        test -s "$picture"
        echo "ok: $picture"
    done
done

# Three saves over one slot, each kept, in a history of the run's own.
export POMU_HISTORY="Z:$work/history.sqlite"
mkdir "$work/slot"
for save in 01 02 03; do
    cp "$work/セーブ データ/RECORD$save.BIN" "$work/slot/RECORD01.BIN"
    "$wine" "$report" --remember "Z:$work/slot/RECORD01.BIN"
done
wait_for_wine_to_end
for scale in 1 2; do
    rm -f "$out/windows_history_${scale}x.png"
    WINEQT_SCALE_FACTOR=$scale POMU_SCREENSHOT="Z:$out/windows_history_${scale}x.png" timeout 120 \
        xvfb-run -a -s "-screen 0 1920x1080x24" "$wine" "$pomu" --history "Z:$work/slot/RECORD01.BIN"
    test -s "$out/windows_history_${scale}x.png"
    echo "ok: $out/windows_history_${scale}x.png"
done
