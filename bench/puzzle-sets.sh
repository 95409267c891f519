# Sourced by the killer tier's table scripts: writes the puzzle sets they measure into a folder, one puzzle
# file each: the six levels of puzzles/solo (one game ID per line there) and puzzles/hard49.
# Usage: write_puzzle_sets ROOT DIR
write_puzzle_sets() {
  local root="$1" work="$2" level n id
  for level in trivial basic intermediate advanced extreme unreasonable; do
    mkdir -p "$work/$level"
    n=0
    while IFS= read -r id; do
      n=$((n + 1))
      printf '%s\n' "$id" >"$work/$level/$(printf %02d $n).txt"
    done <"$root/puzzles/solo/$level.txt"
  done
  mkdir -p "$work/hard49"
  cp "$root"/puzzles/hard49/*.txt "$work/hard49/"
}
