#pragma once
// Game IDs of the puzzle collection's Solo in killer mode: `3x3k:GIVENS,BORDERS,CLUES`.
//   - GIVENS and CLUES are grids of 81 cells in reading order: a..z are 1..26 empty cells, a number is one
//     cell's value, `_` only separates two numbers.
//   - BORDERS runs over the 144 inner borders (72 vertical ones row by row, then 72 horizontal ones column by
//     column): `_` is a border, a..y are 1..25 open borders and then a border, z is 26 open borders; the walk
//     ends one virtual border past the last. Cages are the cells joined by open borders.
//   - Each cage has exactly one clue, its sum. Letters x (diagonals) and j (jigsaw boxes) are variants;
//     `3x3k#SEED` is a random seed, no puzzle.

#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

bool looksLikeSolo(std::string_view text);
ReadResult readSolo(std::string_view text);
// The puzzle's cages as every writer starts from them (cagesOfPuzzle), sums all given, and its givens.
WriteResult writeSolo(const std::vector<ModelCage>& cages, const ModelGivens& givens);

}  // namespace ks
