#!/usr/bin/env bash
# Checks that every include of our own headers runs down the layers (a folder includes its own files and those
# of the folders below it):
#   core                                      nothing of ours
#   deductions subsets linebox killer         core
#   search formats display                    core
#   solve                                     deductions subsets linebox killer core
#   io                                        formats core
#   explain                                   solve core
#   tools                                     io explain solve search formats display core (and the techniques
#                                             through solve)
#   app                                       everything below but tools; app/main.cpp alone may include tools
# A folder not in this table may include nothing of ours. Prints each include that breaks the rule; exit 1 if any.
# Usage: scripts/check-layers.sh [SOURCE_DIR]   (default: the project's src/)
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

techniques="deductions subsets linebox killer"

among() {  # among WORD LIST...
  local word="$1"
  shift
  for item in "$@"; do [ "$word" = "$item" ] && return 0; done
  return 1
}

allowed() {  # allowed FROM TO FILE
  local from="$1" to="$2" file="$3"
  [ "$from" = "$to" ] && return 0
  # shellcheck disable=SC2086  # the word lists
  case "$from" in
    core) return 1 ;;
    deductions | subsets | linebox | killer | search | formats | display) [ "$to" = core ] ;;
    solve) among "$to" $techniques core ;;
    io) among "$to" formats core ;;
    explain) among "$to" solve core ;;
    tools) among "$to" io explain solve search formats display $techniques core ;;
    app)
      [ "$to" = tools ] && { [ "$file" = app/main.cpp ]; return; }
      among "$to" io explain solve search formats display $techniques core
      ;;
    *) return 1 ;;
  esac
}

bad=0
while IFS= read -r -d '' file; do
  relative="${file#"$src"/}"
  from="${relative%%/*}"
  while IFS= read -r line; do
    target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")"
    to="${target%%/*}"
    [ "$to" = "$target" ] && continue  # a header beside the file, not one of another folder
    [ -d "$src/$to" ] || continue      # not one of ours
    if ! allowed "$from" "$to" "$relative"; then
      echo "$relative: includes $target ($from may not include $to)"
      bad=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit "$bad"
