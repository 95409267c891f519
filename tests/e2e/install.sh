#!/usr/bin/env bash
# The install tree and the Debian package: `cmake --install` into a temporary prefix puts the program, its
# manual page, desktop entry, icon and sample puzzles where a Debian system looks for them, the entry and the
# page pass their validators, the installed program solves an installed sample, and CPack's .deb holds the
# same files and depends on the packages of the libraries the program links.
# Usage: install.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
build="$(dirname "$binary")"

for tool in desktop-file-validate groff cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh test)"; exit 77; }
done

prefix="$work/prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "cmake --install failed"
fi

man_page=share/man/man6/killer-sudoku.6.gz
docs=share/doc/killer-sudoku
desktop=share/applications/killer-sudoku.desktop
icon=share/icons/hicolor/128x128/apps/killer-sudoku.png
puzzles=share/killer-sudoku/puzzles
[ -x "$prefix/games/killer-sudoku" ] || fail "no executable games/killer-sudoku"
for file in "$man_page" "$desktop" "$icon" "$docs/copyright" "$docs/changelog.gz"; do
  [ -s "$prefix/$file" ] || fail "$file is missing or empty"
done
samples=0
for sample in "$source_dir"/puzzles/*.txt "$source_dir"/puzzles/*.sol; do
  samples=$((samples + 1))
  cmp -s "$sample" "$prefix/$puzzles/$(basename "$sample")" || fail "$puzzles/$(basename "$sample") differs or is missing"
done
[ "$samples" -gt 0 ] || fail "no sample puzzles in the source tree"
[ ! -e "$prefix/$puzzles/golden" ] || fail "the golden test data was installed"

# The desktop entry: valid, in the game categories, starting the installed program in the samples' folder.
report="$(desktop-file-validate "$prefix/$desktop" 2>&1)" || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate says: $report"
grep -qx 'Categories=Game;LogicGame;' "$prefix/$desktop" || fail "desktop entry: categories"
grep -qx 'Exec=killer-sudoku' "$prefix/$desktop" || fail "desktop entry: Exec"
grep -qx 'Icon=killer-sudoku' "$prefix/$desktop" || fail "desktop entry: Icon"
grep -qx "Path=$prefix/$puzzles" "$prefix/$desktop" || fail "desktop entry: Path is not the installed samples"

# The manual page renders without a single warning, tables included.
# Compressed as Debian keeps them: gzip -9 without a time stamp, so that two builds give the same bytes.
gzip -t "$prefix/$man_page" || fail "the manual page is no gzip file"
gzip -t "$prefix/$docs/changelog.gz" || fail "the changelog is no gzip file"
[ "$(od -An -tx1 -j4 -N4 "$prefix/$man_page" | tr -d ' ')" = 00000000 ] || fail "the manual page's gzip has a time stamp"
zcat "$prefix/$man_page" >"$work/killer-sudoku.6"
warnings="$(groff -t -man -ww -z "$work/killer-sudoku.6" 2>&1)"
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
warnings="$(groff -man -ww -z "$work/killer-sudoku.6" 2>&1)"
[ -z "$warnings" ] || fail "groff without tbl warns about the manual page: $warnings"

# The icon is a 128 x 128 PNG, as its folder says.
signature="$(od -An -tx1 -N8 "$prefix/$icon" | tr -d ' \n')"
[ "$signature" = 89504e470d0a1a0a ] || fail "the icon is no PNG"
size="$(od -An -tu4 --endian=big -j16 -N8 "$prefix/$icon" | tr -s ' ')"
[ "$size" = " 128 128" ] || fail "the icon is$size pixels, not 128 128"

# The installed program solves an installed sample: one cube line, the one pinned for the sample's start.
cube="$(printf 'e' | "$prefix/games/killer-sudoku" "$prefix/$puzzles/sample.txt" --headless --cube)"
status=$?
[ "$status" -eq 0 ] || fail "installed program: exit status $status"
[ "$cube" = "$(cat "$source_dir/puzzles/golden/sample.start.cube")" ] || fail "installed program: cube line was '$cube'"

# The Debian package.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
deb="$(ls "$work"/deb/killer-sudoku_*.deb 2>/dev/null | head -n 1)"
if [ -z "$deb" ]; then
  fail "cpack made no killer-sudoku_*.deb"
else
  contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
  for file in games/killer-sudoku "$man_page" "$desktop" "$icon" "$puzzles/sample.txt" "$puzzles/sample.sol" \
    "$docs/copyright" "$docs/changelog.gz"; do
    grep -qx "./usr/$file" <<<"$contents" || fail ".deb lacks /usr/$file"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = killer-sudoku ] || fail ".deb: package name"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail ".deb: section"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail ".deb: no maintainer"
  [ -n "$(dpkg-deb -f "$deb" Description)" ] || fail ".deb: no description"
  depends="$(dpkg-deb -f "$deb" Depends)"
  for library in libc6 libstdc++6 libpng16-16; do
    grep -q "\b$library\b" <<<"$depends" || fail ".deb does not depend on $library: $depends"
  done
  if ldd "$build/killer-sudoku" | grep -q libSDL2; then
    grep -q 'libsdl2' <<<"$depends" || fail ".deb does not depend on SDL2: $depends"
  fi
  dpkg-deb -x "$deb" "$work/unpacked"
  grep -qx 'Path=/usr/share/killer-sudoku/puzzles' "$work/unpacked/usr/$desktop" || fail ".deb: the desktop entry's Path"
  # Debian's own checker finds no error in the package (its warnings and notes are listed in the README).
  if command -v lintian >/dev/null; then
    lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
    grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors: $(grep '^E: ' "$work/lintian.log")"
  fi
fi

finish "install tree and .deb: all good"
