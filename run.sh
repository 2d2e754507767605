#!/usr/bin/env bash
# Builds pomu and starts the window in the folder of sample records.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}"

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPOMU_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
build/release/tools/pomu-make-examples examples
cd examples
exec ../build/release/ui/pomu "$@"
