#!/usr/bin/env bash
# Start-up of pomu up to the end of its main window's first paint, against a floor program
# that makes the same controls with the same texts directly on Qt widgets, and (for
# information) an empty window of the same size. Median of 15 runs, offscreen.
# Usage: bench/startup.sh [BUILD_DIR] (default build/bench)
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
runs=15
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$build/tools/pomu-make-examples" "$folder"
cd "$folder"
"$build/bench/pomu-measure" 3 "$build/ui/pomu" >/dev/null  # warm the file cache
read -r pomu_ms pomu_kb < <(POMU_QUIT_AFTER_FIRST_PAINT=1 "$build/bench/pomu-measure" $runs "$build/ui/pomu")
read -r floor_ms floor_kb < <("$build/bench/pomu-measure" $runs "$build/bench/pomu-floor-window")
read -r empty_ms empty_kb < <("$build/bench/pomu-measure" $runs "$build/bench/pomu-floor-window" --empty)
awk -v pm="$pomu_ms" -v pk="$pomu_kb" -v fm="$floor_ms" -v fk="$floor_kb" -v em="$empty_ms" -v ek="$empty_kb" 'BEGIN {
    printf "                 wall ms   peak KiB\n"
    printf "pomu             %7.1f   %8d\n", pm, pk
    printf "same controls    %7.1f   %8d\n", fm, fk
    printf "empty window     %7.1f   %8d\n", em, ek
    printf "pomu / same controls: wall %.2f x, memory %.2f x\n", pm / fm, pk / fk
    printf "pomu / empty window:  wall %.2f x, memory %.2f x\n", pm / em, pk / ek
}'
