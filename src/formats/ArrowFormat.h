#pragma once
// The 81-character arrow strings of the hard-killer threads, white space ignored, in reading order. A cell is
// a root with its cage's sum (0-9, A-Z = 10..35, a-j = 36..45; 0 = no sum) or points at a neighbour of its
// cage: < > ^ v, and ` ' , . for up-left, up-right, down-left, down-right. Every cell's pointers lead to a
// root; the cells that reach one root are its cage.

#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

bool looksLikeArrow(std::string_view text);
ReadResult readArrow(std::string_view text);
// The puzzle's cages as every writer starts from them (cagesOfPuzzle), sums all given.
WriteResult writeArrow(const std::vector<ModelCage>& cages);

}  // namespace ks
