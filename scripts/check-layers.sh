#!/usr/bin/env bash
# Checks that every include of our own headers runs down the layers: core includes nothing of ours; the
# techniques (deductions, subsets, linebox), formats and search include core only; display includes core
# only; shell, the top, may include everything. Prints each include that breaks the rule; exit 1 if any.
# Usage: scripts/check-layers.sh [SOURCE_DIR]   (default: the project's src/)
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

allowed() {  # allowed FROM TO
  local from="$1" to="$2"
  [ "$from" = "$to" ] && return 0
  case "$from" in
    core) return 1 ;;
    deductions | subsets | linebox | formats | search | display) [ "$to" = core ] ;;
    solve) case "$to" in core | deductions | subsets | linebox | search) return 0 ;; *) return 1 ;; esac ;;
    tools) return 0 ;;
    shell) return 0 ;;
    *) return 1 ;;
  esac
}

bad=0
while IFS= read -r -d '' file; do
  from="${file#"$src"/}"
  from="${from%%/*}"
  while IFS= read -r line; do
    target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")"
    to="${target%%/*}"
    [ "$to" = "$target" ] && continue  # a header beside the file, not one of another folder
    [ -d "$src/$to" ] || continue      # not one of ours
    if ! allowed "$from" "$to"; then
      echo "${file#"$src"/}: includes $target ($from may not include $to)"
      bad=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit "$bad"
