#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (installing the Debian packages it needs when missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRAFOKHOD_SANITIZE=ON
cmake --build build-test
cd build-test
ctest --output-on-failure --timeout 600
