#!/usr/bin/env bash
# Start-up of pomu up to the end of its main window's first paint, against a floor program
# that makes the same controls with the same texts directly on Qt widgets, and (for
# information) an empty window of the same size. The three alternate run by run, offscreen;
# medians of 21 runs each. Usage: bench/startup.sh [BUILD_DIR] (default build/bench)
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
runs=21
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} POMU_QUIT_AFTER_FIRST_PAINT=1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$folder}
"$build/tools/pomu-make-examples" "$folder"
cd "$folder"
commands=("$build/ui/pomu" "$build/bench/pomu-floor-window" "$build/bench/pomu-floor-window --empty")
for command in "${commands[@]}"; do $command; done  # warm the file cache
ms=([0]="" [1]="" [2]="") kb=([0]="" [1]="" [2]="")
for _ in $(seq $runs); do
    for i in 0 1 2; do
        read -r m k < <("$build/bench/pomu-measure" 1 ${commands[$i]})
        ms[$i]+="$m " kb[$i]+="$k "
    done
done
median() { printf '%s\n' $1 | sort -g | sed -n "$(( (runs + 1) / 2 ))p"; }
awk -v pm="$(median "${ms[0]}")" -v pk="$(median "${kb[0]}")" \
    -v fm="$(median "${ms[1]}")" -v fk="$(median "${kb[1]}")" \
    -v em="$(median "${ms[2]}")" -v ek="$(median "${kb[2]}")" 'BEGIN {
    printf "                 wall ms   peak KiB\n"
    printf "pomu             %7.1f   %8d\n", pm, pk
    printf "same controls    %7.1f   %8d\n", fm, fk
    printf "empty window     %7.1f   %8d\n", em, ek
    printf "pomu / same controls: wall %.2f x, memory %.2f x\n", pm / fm, pk / fk
    printf "pomu / empty window:  wall %.2f x, memory %.2f x\n", pm / em, pk / ek
}'
