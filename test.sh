#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (installing the Debian packages it needs when missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRAFOKHOD_SANITIZE=ON
cmake --build build-test
# The random session's seed: fixed for this run and printed, so a failure can be replayed.
export GRAFOKHOD_SEED=${GRAFOKHOD_SEED:-$(date +%s)}
echo "random session seed: GRAFOKHOD_SEED=$GRAFOKHOD_SEED"
cd build-test
ctest --output-on-failure --timeout 600
