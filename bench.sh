#!/usr/bin/env bash
# Builds an optimised program and runs the benchmarks; the last lines are the
# figures with their ratios. Arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRAFOKHOD_TESTS=OFF -DGRAFOKHOD_BENCH=ON
cmake --build build-bench
exec ./build-bench/bench/grafokhod_bench "$@"
