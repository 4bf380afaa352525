#!/usr/bin/env bash
# Builds the test suite with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (scripts/build-asan.sh) and runs
# it headless. The first report of either fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build-asan.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-asan
ctest --output-on-failure -j "$(nproc)"
