#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it
# with the project's .clang-format; lists the files and the first differences.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
if ! out=$(echo "$files" | xargs clang-format --dry-run --Werror 2>&1); then
  echo "$out" | head -n 40 >&2
  echo "Unformatted files (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i):" >&2
  echo "$out" | grep -oE '^[^:]+\.(cpp|h)' | sort -u >&2
  exit 1
fi
echo "format: $(echo "$files" | wc -l) files as clang-format makes them"
