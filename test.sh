#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (installing the Debian packages it needs when missing) and runs every test,
# on every core the process may use.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cores=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRAFOKHOD_SANITIZE=ON
cmake --build build-test -j "$cores"
# The random session's seed: fixed for this run and printed, so a failure can be replayed.
export GRAFOKHOD_SEED=${GRAFOKHOD_SEED:-$(date +%s)}
echo "random session seed: GRAFOKHOD_SEED=$GRAFOKHOD_SEED"
cd build-test
status=0
ctest --output-on-failure --timeout 600 -j "$cores" || status=$?
# The test programs run in shards, so CTest counts a shard, not the tests it
# skipped: name those here.
grep -h '^\[  SKIPPED \] [A-Za-z]' Testing/Temporary/LastTest.log | grep -v ' ms)$' | sort -u || true
exit "$status"
