#!/usr/bin/env bash
# pomu-report over 10,000 generated records in one process, against the floor program over the
# same files, twice: with the reports created fresh (none there before each run) and with the
# reports of the run before in place. The two programs run in pairs, each pair in the other
# order than the one before; the file system's own background work makes single runs on this
# kind of machine vary by a third, so the figure is the median of the ratios within the pairs.
# Usage: bench/batch.sh [BUILD_DIR [RECORDS]] (default build/bench, 10,000 records)
set -euo pipefail
build=${1:-build/bench}
count=${2:-10000}
runs=${POMU_BENCH_PAIRS:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/pomu-make-batch" "$work" "$count"
mapfile -t files < <(find "$work" -name 'RECORD*.BIN' | sort)
pomu=("$build/cli/pomu-report" "${files[@]}")
floor=("$build/bench/pomu-floor-batch" "${files[@]}")
"${pomu[@]}" && "${floor[@]}"  # warm the file cache
# Before each run: the reports gone (when fresh), the disk quiet, and the records read once, so
# that both programs find them in the page cache alike.
remove_reports() { find "$work" \( -name '*.DAT' -o -name '*.WPN' -o -name '*.ZST' \) -delete; }
settle() { sync; cat "${files[@]}" >/dev/null; }
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

run() {  # MODE PROGRAM...: the wall time of one run in ms
    if [ "$1" = fresh ]; then remove_reports; fi
    settle
    "$build/bench/pomu-measure" 1 "${@:2}" | cut -d' ' -f1
}

for mode in fresh existing; do
    pomu_ms=() floor_ms=() ratios=()
    for r in $(seq $runs); do
        if [ $((r % 2)) = 1 ]; then
            p=$(run $mode "${pomu[@]}") f=$(run $mode "${floor[@]}")
        else
            f=$(run $mode "${floor[@]}") p=$(run $mode "${pomu[@]}")
        fi
        pomu_ms+=("$p") floor_ms+=("$f") ratios+=("$(awk -v p="$p" -v f="$f" 'BEGIN { print p / f }')")
    done
    awk -v mode="$mode" -v n="$count" -v runs="$runs" -v p="$(median "${pomu_ms[@]}")" \
        -v f="$(median "${floor_ms[@]}")" -v r="$(median "${ratios[@]}")" \
        -v lo="$(printf '%s\n' "${ratios[@]}" | sort -g | head -1)" \
        -v hi="$(printf '%s\n' "${ratios[@]}" | sort -g | tail -1)" 'BEGIN {
        printf "reports %s (%d pairs of runs):\n", mode, runs
        printf "  pomu-report: %d records in %.0f ms, %.0f records/s (median)\n", n, p, n * 1000 / p
        printf "  floor:       %d records in %.0f ms, %.0f records/s (median)\n", n, f, n * 1000 / f
        printf "  ratio:       %.2f x the floor (median of the pairs; %.2f to %.2f)\n", r, lo, hi
    }'
done

# --json and --csv over the same records, against the report run with fresh reports; peak
# memory over a tenth of the records and over all of them (records are streamed, not kept; only
# which files were done is, so that a record named twice is done once).
json_ms=() csv_ms=() plain_ms=()
for _ in $(seq $runs); do
    remove_reports
    settle
    read -r ms _ < <("$build/bench/pomu-measure" 1 "${pomu[@]}") && plain_ms+=("$ms")
    read -r ms _ < <("$build/bench/pomu-measure" 1 sh -c '"$0" --json "$@" >/dev/null' "${pomu[@]}") && json_ms+=("$ms")
    read -r ms _ < <("$build/bench/pomu-measure" 1 sh -c '"$0" --csv "$@" >/dev/null' "${pomu[@]}") && csv_ms+=("$ms")
done
# Memory with the names read from a list, so that the command line itself does not grow.
printf '%s\n' "${files[@]}" >"$work/all.txt"
printf '%s\n' "${files[@]:0:$((count / 10))}" >"$work/tenth.txt"
read -r _ json_kb < <("$build/bench/pomu-measure" 1 sh -c '"$0" --json --files-from "$1" >/dev/null' "${pomu[0]}" "$work/all.txt")
read -r _ tenth_kb < <("$build/bench/pomu-measure" 1 sh -c '"$0" --json --files-from "$1" >/dev/null' "${pomu[0]}" "$work/tenth.txt")
awk -v p="$(median "${plain_ms[@]}")" -v j="$(median "${json_ms[@]}")" -v c="$(median "${csv_ms[@]}")" \
    -v t="$tenth_kb" -v a="$json_kb" -v n="$count" 'BEGIN {
    printf "export of %d records:\n", n
    printf "  --json: %.0f ms, %.2f x the report run (%.0f ms)\n", j, j / p, p
    printf "  --csv:  %.0f ms, %.2f x the report run\n", c, c / p
    printf "  --json peak memory: %d KiB over %d records, %d KiB over %d\n", t, n / 10, a, n
}'
