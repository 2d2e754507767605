# Sourced by the Windows checks with the Wine prefix as its argument: Wine with that prefix,
# quiet, names as UTF-8; $wine runs a program, $wineserver is its server, $long_folder is a
# relative folder path that, with a record's name below it, makes a path longer than 260
# characters.
export WINEPREFIX=$1 WINEDEBUG=-all LC_ALL=C.UTF-8
wine=$(command -v /usr/lib/wine/wine64 || command -v wine64 || command -v wine)
wineserver=$(command -v /usr/lib/wine/wineserver64 || command -v wineserver)

# Waits for the prefix's programs to end, before a program that shows a window on a display:
# Wine's desktop process, when a program run without a display started it, has none, and
# windows made beside it fail ("CreateWindowEx failed").
wait_for_wine_to_end() { "$wineserver" -w; }

long_folder=$(printf 'folder-with-a-long-name-%s/' 1111111111 2222222222 3333333333 4444444444 \
    5555555555 6666666666 7777777777 8888888888)
