#!/usr/bin/env bash
# Configures (once) and builds build-asan/: the whole tree with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, compiled for libFuzzer
# (-fsanitize=fuzzer-no-link), with the fuzz targets of tests/fuzz. The suite
# runs from it (scripts/test-sanitizers.sh), and so do the fuzz targets
# (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# A CI build (CI=true) fails on any compiler warning, as build/ does.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
if [ ! -f build-asan/build.ninja ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTERMBENCH_FUZZ=ON \
    -DTERMBENCH_WERROR=$werror "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
fi
grep -qx "TERMBENCH_WERROR:BOOL=$werror" build-asan/CMakeCache.txt || cmake -S . -B build-asan -DTERMBENCH_WERROR=$werror
cmake --build build-asan "$@"
