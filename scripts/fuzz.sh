#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 20), starting from the saved inputs in fuzz/corpus. A crash stops the run;
# the input that caused it is left in the working folder the script names,
# to be added to fuzz/corpus/TARGET as a regression test once fixed.
#   scripts/fuzz.sh 600      # ten minutes per target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
./scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRAFOKHOD_FUZZ=ON -DGRAFOKHOD_TESTS=OFF
targets=(graph_file str_to_int walk sequence edge_list csv graphml dot)
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"
for target in "${targets[@]}"; do
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$target" "$work/corpus"
  echo "fuzzing $target for ${seconds}s in $work"
  # The readers of other tools' files get inputs of up to a few megabytes.
  case "$target" in edge_list|csv|graphml|dot) max_len=(-max_len=2097152) ;; *) max_len=() ;; esac
  (cd "$work" && "$OLDPWD/build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" "${max_len[@]}" \
     -print_final_stats=1 corpus 2>&1 |
    grep -E 'Done|ERROR|SUMMARY|stat::number_of_executed_units' || true)
  found=$(find "$work" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*')
  if [ -n "$found" ]; then
    echo "fuzz_$target found a failing input: $found" >&2
    exit 1
  fi
  rm -rf "$work"
done
echo "fuzzing passed"
