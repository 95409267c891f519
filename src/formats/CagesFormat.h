#pragma once
// The cage list a person can type: one cage per line as `SUM: CELLS`, cells `r1c1` (any case) separated by
// blanks or commas, with the shorthand `r1c123` (r1c1 r1c2 r1c3) and `r12c1` (r1c1 r2c1), in general every
// row digit with every column digit; a line `given r5c5 = 7` gives a digit; `#` starts a comment; blank lines
// are fine. Cells named nowhere are in no cage. Errors name the line and column.

#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

// The first line that holds anything, comments aside, is a cage line (digits, then a colon) or a given line.
bool looksLikeCages(std::string_view text);

ReadResult readCages(std::string_view text);
// The puzzle's cages as every writer starts from them (cagesOfPuzzle), sums all given, and its givens.
WriteResult writeCages(const std::vector<ModelCage>& cages, const ModelGivens& givens);

}  // namespace ks
