#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all: the record work beside its floors, the
# batch of 10,000 records, start-up, and the browser page. Installs what it needs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" libbenchmark-dev emscripten nodejs chromium
command -v npm >/dev/null || scripts/deps.sh npm
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPOMU_BUILD_BENCH=ON -DPOMU_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench -j"$(nproc)"
echo "== Record work (Google Benchmark) =="
build/bench/bench/pomu-bench --benchmark_min_time=0.5
echo "== Batch =="
bench/batch.sh build/bench
echo "== Start-up =="
bench/startup.sh build/bench
echo "== Browser page =="
web/build.sh build/web-page
npm ci --prefix web --no-audit --no-fund --loglevel=error
node web/bench/web_bench.mjs build/web-page build/bench/cli/pomu-report build/bench/tools/pomu-make-examples
