#!/usr/bin/env bash
# Builds the browser page into OUTDIR: index.html, its style, scripts, icons and manifest, the
# ZIP library from npm (the version locked in web/package-lock.json, served from OUTDIR like the
# rest), the service worker that keeps this build for offline use, and the core compiled to
# WebAssembly with emscripten. Any static file server can serve OUTDIR, from any path.
# Usage: web/build.sh OUTDIR
set -euo pipefail
out=${1:?Usage: web/build.sh OUTDIR}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" emscripten
command -v npm >/dev/null || "$root/scripts/deps.sh" npm
# Debian's emscripten finds Debian's acorn module only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The npm packages as locked, unless they are installed as locked already.
locked=$(node -p "require('$root/web/package-lock.json').packages['node_modules/client-zip'].version")
installed=$(node -p "try { require('$root/web/node_modules/client-zip/package.json').version } catch { '' }")
if [ "$locked" != "$installed" ]; then
    npm ci --prefix "$root/web" --no-audit --no-fund --loglevel=error
fi

emcmake cmake -S "$root" -B "$root/build/wasm" -DCMAKE_BUILD_TYPE=MinSizeRel -DPOMU_BUILD_UI=OFF \
    -DPOMU_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/wasm" --target pomu_web -j"$(nproc)"

mkdir -p "$out"
cp "$root/build/wasm/web/pomu_web.js" "$root/build/wasm/web/pomu_web.wasm" "$out/"
page=$root/web/page
cp "$page"/{index.html,style.css,boot.js,app.js,compare_view.js,core.js,folder_listing.js,grid.js} \
    "$page"/{folder_entries.js,folder_reader.js,item_menu.js,list_box.js,reports.js} \
    "$page/manifest.webmanifest" "$out/"
cp "$root/web/node_modules/client-zip/index.js" "$out/client-zip.js"
cp "$root/web/node_modules/client-zip/LICENSE.txt" "$out/client-zip.LICENSE.txt"
icons=$root/data/icons
cp "$icons/org.pomu.Pomu.svg" "$out/icon.svg"
cp "$icons/org.pomu.Pomu-32.png" "$out/icon-32.png"
cp "$icons/org.pomu.Pomu-256.png" "$out/icon-256.png"

# The service worker caches every file of this build; its version is their content's hash.
files="client-zip.LICENSE.txt client-zip.js index.html style.css boot.js app.js compare_view.js \
    core.js folder_listing.js folder_entries.js folder_reader.js grid.js item_menu.js list_box.js reports.js manifest.webmanifest \
    icon.svg icon-32.png icon-256.png pomu_web.js pomu_web.wasm"
version=$(cd "$out" && cat $files | sha256sum | cut -c1-16)
list=$(printf "'%s', " $files)
sed -e "s/@VERSION@/$version/" -e "s/@FILES@/${list%, }/" "$page/sw.js" >"$out/sw.js"
