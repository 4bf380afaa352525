#!/usr/bin/env bash
# Runs every fuzz target of build-asan/ (scripts/build-asan.sh: clang,
# libFuzzer, address and undefined-behaviour sanitizers) for a bounded time,
# FUZZ_SECONDS (60 by default), each from the corpus it has gathered so far
# in build-asan/fuzz/. A finding fails the script with the fuzzer's report;
# otherwise each target's line tells how many inputs it tried.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
dir=build-asan
scripts/build-asan.sh

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan_suppressions.txt"
mkdir -p "$dir/fuzz"
for exe in $(find "$dir/tests/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort); do
  target=$(basename "$exe")
  corpus="$dir/fuzz/corpus/$target"
  log="$dir/fuzz/$target.log"
  mkdir -p "$corpus"
  # The program's targets take inputs long enough for a few whole replies or
  # deliveries at once; the handlers' ones start with the heads of the replies.
  options=()
  case "$target" in
    fuzz_mode_*) options=(-dict=tests/fuzz/program/frame_heads.dict -len_control=0 -max_len=512) ;;
    fuzz_network_*) options=(-len_control=0 -max_len=512) ;;
  esac
  # -timeout: an input that keeps the program busy for 10 s counts as a spin.
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -seed=1 -artifact_prefix="$dir/fuzz/$target-" "${options[@]}" \
    "$corpus" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$target: finding, see above" >&2
    exit 1
  fi
  runs=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log")
  echo "$target: $runs"
done
