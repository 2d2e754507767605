#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the project's own sources as a build compiles
# them (its compile_commands.json), two at a time; fails on any finding, and on a source it cannot
# read. The tests are left out: a test's table of cases reads best whole, however long.
# Usage: scripts/tidy.sh BUILD_DIR
set -euo pipefail
if [[ $# -ne 1 || ! -f $1/compile_commands.json ]]; then
    echo "Usage: scripts/tidy.sh BUILD_DIR (a configured build, with its compile_commands.json)" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
# The project's own folders: the build folders (Qt's moc and rcc output among them) lie outside.
folders='bench|cli|export|fuzz|history|l10n|record|reports|support|text|tools|ui|web'
escaped=$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')
log=$build/clang-tidy.log
status=0
run-clang-tidy -quiet -j 2 -p "$build" "^$escaped/($folders)/[^ ]*\.cpp\$" >"$log" 2>&1 || status=$?
# What clang-tidy found, without its command lines, counts and colours.
sed -e 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -vE '^(/usr/bin/)?clang-tidy|^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings' ||
    true
exit "$status"
