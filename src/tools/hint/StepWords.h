#pragma once
// A step in words, at the three depths of a hint: where to look (no cell named), the cells and digits the
// deduction uses, and the whole deduction with what it removes or places.

#include <string>

#include "core/DeductionRecord.h"
#include "core/Puzzle.h"

namespace ks {

// Level 1, e.g. "Look at the innies of rows 1-3."
std::string whereToLook(const DeductionRecord& step, const Puzzle& puzzle);
// Level 2's addition, e.g. "It uses r1c1 r1c2 r2c1 and the digits 1,2,4."
std::string whatItUses(const DeductionRecord& step);
// Level 3's addition: the deduction as the explanation writes it, then what it changes.
std::string wholeStep(const DeductionRecord& step);

// The units as people say them: "rows 1-3", "columns 2,7", "row 4 and box 6".
std::string unitRanges(const std::vector<UnitRef>& units);
// Cells by name in reading order, separated by blanks.
std::string cellNames(std::vector<std::uint8_t> cells);
std::string digitNames(DigitMask digits);

}  // namespace ks
