#!/usr/bin/env bash
# pomu's own command line, answered without any display: --help, --version, and wrong ones.
# Usage: window_command_line.sh POMU [RUNNER...]   (RUNNER: wine, for pomu.exe)
set -uo pipefail
pomu=$1
shift
runner=("$@")
export QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY
passes=0 failures=0
check() {  # what, expected exit status, pattern of the output, then the arguments
    local what=$1 status=$2 pattern=$3
    shift 3
    local out code
    out=$("${runner[@]}" "$pomu" "$@" 2>&1)
    code=$?
    if [ "$code" = "$status" ] && grep -q -- "$pattern" <<<"$out"; then
        echo "ok: $what"
        passes=$((passes + 1))
    else
        echo "FAILED: $what (exit status $code): $out"
        failures=$((failures + 1))
    fi
}
check "--version" 0 "^pomu [0-9]" --version
check "--help" 0 "Usage: .*\[PATH\]" --help
check "an unknown option" 2 "Try 'pomu --help'" --frobnicate
check "two paths" 2 "at most one PATH" /tmp /tmp
check "a path that does not exist" 2 "no such file or folder" /nonexistent/RECORD01.BIN
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
