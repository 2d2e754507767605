#!/usr/bin/env bash
# Builds pomu with its tests and runs every test: first the whole suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang) together with a bounded fuzz run,
# then the plain build's suite.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DPOMU_FUZZ=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOMU_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs"

export QT_QPA_PLATFORM=offscreen
echo "== Sanitizer build and bounded fuzz run =="
(cd build/sanitize && ctest --output-on-failure -j"$jobs")
echo "== Tests =="
cd build/test
ctest --output-on-failure -j"$jobs"
