#!/usr/bin/env bash
# Builds the protocol layer's fuzz targets with clang (libFuzzer, address and
# undefined-behaviour sanitizers) in build-fuzz/ and runs each for a bounded
# time, FUZZ_SECONDS (60 by default). A finding fails the script with the
# fuzzer's report; otherwise each target's line tells how many inputs it tried.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
dir=build-fuzz

if [ ! -f "$dir/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  CXX=clang++ cmake -S . -B "$dir" -G Ninja -DTERMBENCH_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
fi
cmake --build "$dir"

for target in fuzz_d7_engine fuzz_preamble_reader fuzz_preamble_engine; do
  corpus="$dir/corpus/$target"
  log="$dir/$target.log"
  mkdir -p "$corpus"
  # -timeout: an input that keeps an engine busy for 10 s counts as a spin.
  if ! "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -seed=1 -artifact_prefix="$dir/" "$corpus" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$target: finding, see above" >&2
    exit 1
  fi
  runs=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log")
  echo "$target: $runs"
done
