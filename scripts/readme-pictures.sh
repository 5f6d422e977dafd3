#!/usr/bin/env bash
# Makes the README's pictures anew from docs/pictures/windows.script, with the
# program built by run.sh's build, so they never drift from the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target grafokhod
./build/grafokhod --script docs/pictures/windows.script
ls docs/pictures/*.png
