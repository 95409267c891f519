#pragma once
// SudokuWiki's killer links, `https://www.sudokuwiki.org/killersudoku.aspx?bd=COLOURS,CLUES`, or the bare
// COLOURS,CLUES: 81 colour digits, and 81 two-digit clues, all in reading order. A cage is a region of
// cells of one colour joined side by side; its one non-zero clue, normally on its first cell, is its sum.

#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

bool looksLikeSudokuWiki(std::string_view text);
ReadResult readSudokuWiki(std::string_view text);
// The puzzle's cages as every writer starts from them (cagesOfPuzzle), sums all given.
WriteResult writeSudokuWiki(const std::vector<ModelCage>& cages);

}  // namespace ks
