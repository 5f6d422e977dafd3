#!/usr/bin/env bash
# Builds the program (installing the Debian packages it needs when missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target grafokhod
exec ./build/grafokhod "$@"
