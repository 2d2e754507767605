#!/usr/bin/env bash
# pomu-report over 10,000 generated records in one process, against the floor program over the
# same files. Usage: bench/batch.sh [BUILD_DIR] (default build/bench)
set -euo pipefail
build=${1:-build/bench}
count=10000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/pomu-make-batch" "$work" "$count"
mapfile -t files < <(find "$work" -name 'RECORD*.BIN' | sort)
read -r pomu_ms _ < <("$build/bench/pomu-measure" 5 "$build/cli/pomu-report" "${files[@]}")
read -r floor_ms _ < <("$build/bench/pomu-measure" 5 "$build/bench/pomu-floor-batch" "${files[@]}")
awk -v n="$count" -v p="$pomu_ms" -v f="$floor_ms" 'BEGIN {
    printf "pomu-report: %d records in %.0f ms, %.0f records/s\n", n, p, n * 1000 / p
    printf "floor:       %d records in %.0f ms, %.0f records/s\n", n, f, n * 1000 / f
    printf "ratio:       %.2f x the floor\n", p / f
}'
