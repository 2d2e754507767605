#!/usr/bin/env bash
# Builds the browser page into OUTDIR: index.html, its style and script, and the core compiled
# to WebAssembly with emscripten. Any static file server can serve OUTDIR, from any path.
# Usage: web/build.sh OUTDIR
set -euo pipefail
out=${1:?Usage: web/build.sh OUTDIR}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" emscripten
# Debian's emscripten finds Debian's acorn module only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

emcmake cmake -S "$root" -B "$root/build/wasm" -DCMAKE_BUILD_TYPE=MinSizeRel -DPOMU_BUILD_UI=OFF \
    -DPOMU_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/wasm" --target pomu_web -j"$(nproc)"

mkdir -p "$out"
cp "$root/build/wasm/web/pomu_web.js" "$root/build/wasm/web/pomu_web.wasm" "$out/"
cp "$root/web/page/index.html" "$root/web/page/style.css" "$root/web/page/app.js" "$out/"
