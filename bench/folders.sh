#!/usr/bin/env bash
# Large folders, against the same work in small ones:
#   - start-up to the first paint in folders of 10, 10,000 and 100,000 entries, against an
#     empty folder (medians of 11 alternating runs, offscreen);
#   - opening a folder of 400,000 entries in the window: the longest stall of its event loop,
#     and the memory in use before, with the folder and after leaving it;
#   - pomu-report given 100 names that are not found as written (the letter-case lookup), in a
#     folder of 400,000 entries against a folder of 10.
# Usage: bench/folders.sh [BUILD_DIR] (default build/bench)
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

fill() {  # FOLDER COUNT: COUNT empty files, three of them records
    mkdir -p "$1"
    "$build/tools/pomu-make-examples" "$1"
    python3 -c 'import os, sys
for i in range(int(sys.argv[2]) - 3): open(os.path.join(sys.argv[1], f"entry{i:07d}.txt"), "w").close()' "$1" "$2"
}
fill "$work/10" 10
fill "$work/10000" 10000
fill "$work/100000" 100000
mkdir -p "$work/empty"
fill "$work/400000" 400000

runs=11
declare -A ms
for _ in $(seq $runs); do
    for size in empty 10 10000 100000; do
        read -r m _ < <(cd "$work/$size" && POMU_QUIT_AFTER_FIRST_PAINT=1 "$build/bench/pomu-measure" 1 "$build/ui/pomu")
        ms[$size]+="$m "
    done
done
median() { printf '%s\n' $1 | sort -g | sed -n "$(( (runs + 1) / 2 ))p"; }
empty=$(median "${ms[empty]}")
echo "start-up to the first paint (median of $runs):"
for size in empty 10 10000 100000; do
    awk -v s="$size" -v m="$(median "${ms[$size]}")" -v e="$empty" \
        'BEGIN { printf "  folder of %-7s %7.1f ms  %.2f x the empty folder\n", s, m, m / e }'
done

echo "opening a folder of 400,000 entries in the window:"
"$build/bench/pomu-stall-probe" "$work/400000" "$work/10" | sed 's/^/  /'

names() { for i in $(seq -w 1 100); do printf '%s/missing%s.DAT\n' "$1" "$i"; done; }
mapfile -t big < <(names "$work/400000")
mapfile -t little < <(names "$work/10")
read -r big_ms _ < <("$build/bench/pomu-measure" 5 sh -c '"$0" "$@" 2>/dev/null; true' "$build/cli/pomu-report" "${big[@]}")
read -r little_ms _ < <("$build/bench/pomu-measure" 5 sh -c '"$0" "$@" 2>/dev/null; true' "$build/cli/pomu-report" "${little[@]}")
awk -v b="$big_ms" -v l="$little_ms" 'BEGIN {
    printf "100 names not found as written, pomu-report (median of 5):\n"
    printf "  folder of 400,000: %.1f ms; folder of 10: %.1f ms; %.2f x\n", b, l, b / l }'
