#!/usr/bin/env bash
# Checks that every C++ file of src/, tests/ and bench/ is as clang-format (.clang-format) would write it;
# prints each difference and exits 1 when there is one. Files git does not track yet are checked too.
# Usage: scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
git ls-files --cached --others --exclude-standard -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' | xargs -0 -r clang-format --dry-run --Werror
