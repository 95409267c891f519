#pragma once
// The forum "PS code" of the killer series: `3x3:FLAGS:k:` and 81 numbers, each followed by a colon (the
// last colon may be missing), white space ignored. A number is sum * 256 + cage id; sum 0 is a cell in no
// cage, whatever its id. Flag d asks for both diagonals; no other flag is known.

#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

bool looksLikePs(std::string_view text);
ReadResult readPs(std::string_view text);
// The puzzle's cages as every writer starts from them (cagesOfPuzzle), sums all given.
WriteResult writePs(const std::vector<ModelCage>& cages);

}  // namespace ks
