#!/usr/bin/env bash
# Records dropped onto pomu.exe under Wine from an X drag source, as Explorer's drops reach a
# Windows program (Wine hands them on through OLE drag and drop): one file has its reports
# written and the drop is answered as a copy; two files change nothing. Runs its own display.
# Usage: windows_drop_check.sh POMU_EXE DRAG_SOURCE MAKE_EXAMPLES WINEPREFIX
set -uo pipefail
if [ -z "${POMU_DROP_DISPLAY:-}" ]; then
    exec env POMU_DROP_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
pomu=$(realpath "$1") drag_source=$(realpath "$2") make_examples=$(realpath "$3")
source "$(dirname "$0")/wine_env.sh" "$4"
wait_for_wine_to_end  # this check runs alone
work=$(mktemp -d)
"$make_examples" "$work/セーブ データ" >/dev/null
(cd "$work/セーブ データ" && exec "$wine" "$pomu") &
pomu_pid=$!
trap 'kill "$pomu_pid" 2>/dev/null; wait "$pomu_pid" 2>/dev/null; rm -rf "$work"' EXIT
passes=0 failures=0
check() {  # what, then a command that must succeed
    if "${@:2}"; then echo "ok: $1"; passes=$((passes + 1)); else echo "FAILED: $1"; failures=$((failures + 1)); fi
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tessaline' | head -n 1)
if [ -z "$window" ]; then echo "FAILED: pomu.exe showed no window"; exit 1; fi
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
target_x=$((X + WIDTH / 2)) target_y=$((Y + HEIGHT / 2))

drag() {  # the files to drag; prints the answered action (124: no drag happened in time)
    # On the X display whatever platform the tests around were given; the pressed window must
    # be shown before the press.
    QT_QPA_PLATFORM=xcb timeout 30 "$drag_source" "$@" &
    local source=$!
    timeout 20 xdotool search --sync --onlyvisible --name 'drag source' >/dev/null
    xdotool mousemove 50 50 mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((50 + (target_x - 50) * step / 8)) $((50 + (target_y - 50) * step / 8))
        sleep 0.2
    done
    sleep 0.5
    xdotool mouseup 1
    wait "$source"
    echo $?
}
saves="$work/セーブ データ"
action=$(drag "$saves/RECORD01.BIN")
check "one dropped record is answered as a copy (answer: $action)" test "$action" = 0
check "its reports are written" timeout 20 bash -c 'until [ -s "$1/RECORD01.ZST" ]; do sleep 0.2; done' _ "$saves"
action=$(drag "$saves/RECORD02.BIN" "$saves/RECORD03.BIN")
sleep 2
check "two dropped records are ignored (answer: $action)" test "$action" = 3
check "and have no reports written" test ! -e "$saves/RECORD02.DAT" -a ! -e "$saves/RECORD03.DAT"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
