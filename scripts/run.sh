#!/usr/bin/env bash
# Builds the program when needed and starts it; every argument goes to the program.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh" run
cmake --preset app -S "$top" >/dev/null
cmake --build "$top/build/app" >/dev/null
exec "$top/build/app/killer-sudoku" "$@"
