#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs all three: the record work beside its floors, the
# batch of 10,000 records, and start-up. Installs what it needs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" libbenchmark-dev
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPOMU_BUILD_BENCH=ON -DPOMU_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench -j"$(nproc)"
echo "== Record work (Google Benchmark) =="
build/bench/bench/pomu-bench --benchmark_min_time=0.5
echo "== Batch =="
bench/batch.sh build/bench
echo "== Start-up =="
bench/startup.sh build/bench
