#!/usr/bin/env bash
# pomu's own command line, answered without any display: --help, --version, and wrong ones;
# then paths that exist, which open the window (or with --compare OLD NEW the compare window, with
# --history RECORD the history window).
# Usage: window_command_line.sh POMU [RUNNER...]   (RUNNER: wine, for pomu.exe)
set -uo pipefail
pomu=$1
shift
runner=("$@")
export QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY
export POMU_LANG=en  # the messages below in English, but where a check asks for Japanese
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
check "--help-all, with Qt's options" 0 "-style <style>" --help-all
check "Qt's options are taken as Qt takes them" 0 "^pomu [0-9]" -style Fusion -reverse --version
check "an unknown option" 2 "Try 'pomu --help'" --frobnicate
check "two paths" 2 "at most one PATH" /tmp /tmp
check "a path that does not exist" 2 "no such file or folder" /nonexistent/RECORD01.BIN
check "--help tells of --compare" 0 "--compare" --help
check "--compare with one record" 2 "--compare takes two records" --compare /tmp
check "--compare with a record that does not exist" 2 "no such file or folder" \
    --compare /nonexistent/RECORD01.BIN /nonexistent/RECORD02.BIN
check "--help tells of --history" 0 "--history" --help
check "--history with two records" 2 "--history takes one record" --history /tmp /tmp
check "--history with --compare" 2 "not both" --history --compare /tmp /tmp

# The help and the messages in the language asked for.
check "--lang ja" 0 "開くフォルダ" --lang ja --help
check "--lang en" 0 "A folder to open" --lang en --help
check "a wrong --lang" 2 "--lang takes ja or en" --lang fr --help
POMU_LANG=ja check "POMU_LANG" 2 "そのようなファイルもフォルダもありません" /nonexistent/RECORD01.BIN
POMU_LANG=ja check "--lang above POMU_LANG" 2 "no such file or folder" --lang en /nonexistent/x

# The rest on POSIX systems only: Wine sets the display languages of Windows once, when its server
# starts, and names as bytes that are not UTF-8 exist only on POSIX systems.
if [ ${#runner[@]} -gt 0 ]; then
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
    exit
fi

# Without --lang or POMU_LANG, the user's language: Japanese where it comes first in the locale.
POMU_LANG='' LANG=ja_JP.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' \
    check "a Japanese locale" 2 "そのようなファイルもフォルダもありません" /nonexistent/x
POMU_LANG='' LANG=C.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' \
    check "another locale" 2 "no such file or folder" /nonexistent/x

# Given what exists, the window opens (offscreen, saving a screenshot once its lists are filled,
# then ending).
records=$(mktemp -d)
trap 'rm -rf "$records"' EXIT
save=$records/$'\x83\x5a\x81\x5b\x83\x75'  # セーブ in Shift-JIS bytes, as old media name it
mkdir "$save"
head -c 9285 /dev/zero >"$save/RECORD03.BIN"
head -c 9285 /dev/zero >"$records/record07.bin"
opens() {  # what, then the arguments
    local what=$1 out code
    shift
    rm -f "$records/window.png"
    out=$(QT_QPA_PLATFORM=offscreen POMU_SCREENSHOT="$records/window.png" "$pomu" "$@" 2>&1)
    code=$?
    if [ "$code" = 0 ] && [ -s "$records/window.png" ]; then
        echo "ok: $what"
        passes=$((passes + 1))
    else
        echo "FAILED: $what (exit status $code, no window): $out"
        failures=$((failures + 1))
    fi
}
opens "a record in a folder named in Shift-JIS" "$save/RECORD03.BIN"
opens "a folder named in Shift-JIS" "$save"
opens "a record named in other letter case, as the path step finds it" "$records/RECORD07.BIN"
check "a missing record in a folder named in Shift-JIS" 2 "セーブ/RECORD04.BIN: no such file" \
    "$save/RECORD04.BIN"
opens "--compare of a record in a folder named in Shift-JIS and one in other letter case" \
    --compare "$save/RECORD03.BIN" "$records/RECORD07.BIN"
check "--compare of a folder" 2 "a folder, not a record" --compare "$save" "$save/RECORD03.BIN"
opens "--history of a record in a folder named in Shift-JIS" --history "$save/RECORD03.BIN"
check "--history of a folder" 2 "a folder, not a record" --history "$save"

# A record on a mount that never answers (every call naming a path in it held, see
# tests/dead_path.h): the window shows all the same, the path left to it to examine off its
# thread. It ends after its first paint; one that never paints is stopped after a minute.
if [ -n "${POMU_DEAD_PATH_RUN:-}" ]; then
    mkdir "$records/nas"
    head -c 9285 /dev/zero >"$records/nas/RECORD01.BIN"
    out=$(QT_QPA_PLATFORM=offscreen POMU_QUIT_AFTER_FIRST_PAINT=1 timeout 60 \
        "$POMU_DEAD_PATH_RUN" "$records/nas" "$pomu" "$records/nas/RECORD01.BIN" 2>&1)
    code=$?
    if [ "$code" = 0 ]; then
        echo "ok: a record on a mount that never answers"
        passes=$((passes + 1))
    else
        echo "FAILED: a record on a mount that never answers (exit status $code, no window): $out"
        failures=$((failures + 1))
    fi
fi
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
