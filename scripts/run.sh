#!/usr/bin/env bash
# Sets up, builds and starts termbench, or with --classic the classic edition
# termbench-classic; other arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
program=build/src/app/termbench
if [ "${1:-}" = --classic ]; then
  program=build/src/classic/termbench-classic
  shift
fi
exec "$program" "$@"
