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

# The npm packages as locked, unless those the build uses are installed as locked already.
version_of() {  # PACKAGE: its version as locked, and as installed
    node -p "require('$root/web/package-lock.json').packages['node_modules/$1'].version"
    node -p "try { require('$root/web/node_modules/$1/package.json').version } catch { '' }"
}
for package in client-zip esbuild; do
    if [ "$(version_of $package | uniq | wc -l)" != 1 ]; then
        npm ci --prefix "$root/web" --no-audit --no-fund --loglevel=error
        break
    fi
done

emcmake cmake -S "$root" -B "$root/build/wasm" -DCMAKE_BUILD_TYPE=MinSizeRel -DPOMU_BUILD_UI=OFF \
    -DPOMU_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/wasm" --target pomu_web -j"$(nproc)"

mkdir -p "$out"
cp "$root/build/wasm/web/pomu_web.js" "$root/build/wasm/web/pomu_web.wasm" "$out/"
page=$root/web/page
cp "$page"/{index.html,style.css,boot.js} "$out/"
# The manifest in each language the catalogues have, as the page links it for its language.
python3 "$root/web/manifests.py" "$page/manifest.webmanifest" "$out" \
    ja="$root/translations/pomu_ja.ts" en="$root/translations/pomu_en.ts"
# The page's script and the folder reader's worker, each with the modules it imports in one file:
# one request each instead of one a module, which cut the time to a usable page by a sixth.
# Kept readable: not minified.
"$root/web/node_modules/.bin/esbuild" "$page/app.js" "$page/folder_reader.js" --bundle --format=esm \
    --external:./client-zip.js --outdir="$out" --log-level=warning
cp "$root/web/node_modules/client-zip/index.js" "$out/client-zip.js"
cp "$root/web/node_modules/client-zip/LICENSE.txt" "$out/client-zip.LICENSE.txt"
icons=$root/data/icons
cp "$icons/org.pomu.Pomu.svg" "$out/icon.svg"
cp "$icons/org.pomu.Pomu-32.png" "$out/icon-32.png"
cp "$icons/org.pomu.Pomu-256.png" "$out/icon-256.png"

# The service worker caches every file of this build; its version is their content's hash.
files="client-zip.LICENSE.txt client-zip.js index.html style.css boot.js app.js folder_reader.js \
    manifest.ja.webmanifest manifest.en.webmanifest icon.svg icon-32.png icon-256.png pomu_web.js pomu_web.wasm"
version=$(cd "$out" && cat $files | sha256sum | cut -c1-16)
list=$(printf "'%s', " $files)
sed -e "s/@VERSION@/$version/" -e "s/@FILES@/${list%, }/" "$page/sw.js" >"$out/sw.js"
