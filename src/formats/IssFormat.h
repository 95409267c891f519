#pragma once
// The Interactive Sudoku Solver's constraint strings: `.Cage~15~R1C1~R1C2.Cage~...`, white space ignored.
// `Cage~SUM~CELLS` (sum 0 or empty: no sum), `~R1C1_8` a given, `Shape~9x9` the grid; every other item type
// is a variant rule. Cells are R<row>C<column> with one digit each (1-9 on a 9 x 9 grid).

#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

bool looksLikeIss(std::string_view text);
ReadResult readIss(std::string_view text);
// The puzzle's cages as every writer starts from them (cagesOfPuzzle), sums all given, and its givens.
WriteResult writeIss(const std::vector<ModelCage>& cages, const ModelGivens& givens);

}  // namespace ks
