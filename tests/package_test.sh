#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks what it holds and what it asks for, and,
# where the tests run as root, installs it, runs both programs from where it put them and
# removes it again. Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/pomu_*.deb)
passes=0 failures=0
expect() {  # what, then a command that must succeed
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok: $what"
        passes=$((passes + 1))
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/pomu ./usr/bin/pomu-report \
    ./usr/share/applications/org.pomu.Pomu.desktop \
    ./usr/share/metainfo/org.pomu.Pomu.metainfo.xml \
    ./usr/share/mime/packages/org.pomu.Pomu.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.pomu.Pomu.svg \
    ./usr/share/icons/hicolor/48x48/apps/org.pomu.Pomu.png \
    ./usr/share/man/man1/pomu.1.gz ./usr/share/man/man1/pomu-report.1.gz \
    ./usr/share/man/ja/man1/pomu.1.gz ./usr/share/man/ja/man1/pomu-report.1.gz \
    ./usr/share/doc/pomu/copyright ./usr/share/doc/pomu/changelog.gz; do
    expect "holds $file" grep -qx -- "$file" <<<"$contents"
done
control=$(dpkg-deb -f "$deb" Depends Recommends)
expect "depends on a Japanese font" grep -q "fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic" <<<"$control"
expect "depends on the Qt it was built with" grep -q "libqt6widgets6" <<<"$control"
expect "recommends Qt's translations" grep -q "qt6-translations-l10n" <<<"$control"
mkdir "$work/unpacked" && dpkg-deb -x "$deb" "$work/unpacked"
expect "stripped programs" sh -c "! file '$work/unpacked/usr/bin/pomu' | grep -q 'not stripped'"
# As Debian's own checks see the package: no error, no warning.
if command -v lintian >/dev/null; then
    lintian_status=0
    lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 || lintian_status=$?
    expect "lintian finds no error or warning" test "$lintian_status" -eq 0
    sed 's/^/  lintian: /' "$work/lintian.txt"
fi
echo "package: $(stat -c %s "$deb") bytes; $control" | tr '\n' ' '; echo

if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W pomu >/dev/null 2>&1; then
    expect "installs" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
    expect "pomu-report --version from /usr/bin" sh -c '/usr/bin/pomu-report --version | grep -q "^pomu-report "'
    expect "pomu --version from /usr/bin, without a display" \
        sh -c 'env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb /usr/bin/pomu --version | grep -q "^pomu "'
    expect "removes" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq pomu
    expect "nothing left of it" sh -c '! test -e /usr/bin/pomu'
else
    echo "skipped: installing (needs root, and no pomu package installed already)"
fi
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
