#!/usr/bin/env bash
# Start-up of pomu against a floor program that makes the same controls with the same texts
# directly on Qt widgets, and (for information) an empty window of the same size, each ended
# right after its main window's first paint: the time to the end of the first paint (written
# by each program, see support/first_paint_stamp.h) and the whole process, up to its end. The
# three alternate run by run, offscreen; medians of 21 runs each.
# Usage: bench/startup.sh [BUILD_DIR] (default build/bench)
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
ms=([0]="" [1]="" [2]="") kb=([0]="" [1]="" [2]="") paint=([0]="" [1]="" [2]="")
for _ in $(seq $runs); do
    for i in 0 1 2; do
        read -r m k p < <("$build/bench/pomu-measure" 1 ${commands[$i]})
        ms[$i]+="$m " kb[$i]+="$k " paint[$i]+="$p "
    done
done
median() { printf '%s\n' $1 | sort -g | sed -n "$(( (runs + 1) / 2 ))p"; }
awk -v pm="$(median "${ms[0]}")" -v pk="$(median "${kb[0]}")" -v pp="$(median "${paint[0]}")" \
    -v fm="$(median "${ms[1]}")" -v fk="$(median "${kb[1]}")" -v fp="$(median "${paint[1]}")" \
    -v em="$(median "${ms[2]}")" -v ek="$(median "${kb[2]}")" -v ep="$(median "${paint[2]}")" 'BEGIN {
    printf "                 first paint ms   whole ms   peak KiB\n"
    printf "pomu             %14.1f   %8.1f   %8d\n", pp, pm, pk
    printf "same controls    %14.1f   %8.1f   %8d\n", fp, fm, fk
    printf "empty window     %14.1f   %8.1f   %8d\n", ep, em, ek
    printf "pomu / same controls: first paint %.2f x, whole %.2f x, memory %.2f x\n", pp / fp, pm / fm, pk / fk
    printf "pomu / empty window:  first paint %.2f x, whole %.2f x, memory %.2f x\n", pp / ep, pm / em, pk / ek
}'
