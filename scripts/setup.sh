#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing; clang and
# its libFuzzer for scripts/fuzz.sh, clang-format for scripts/check-format.sh),
# then configures and builds into build/.
# Quick when everything is in place.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libqt6serialport6-dev libqt6sql6-sqlite
          libgl-dev libgtest-dev libbenchmark-dev fonts-wqy-microhei qt6-translations-l10n
          clang libclang-rt-14-dev clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

# A CI build (CI=true) fails on any compiler warning; a local build shows it.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERMBENCH_WERROR=$werror
grep -qx "TERMBENCH_WERROR:BOOL=$werror" build/CMakeCache.txt || cmake -S . -B build -DTERMBENCH_WERROR=$werror
cmake --build build
