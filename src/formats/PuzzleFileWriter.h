#pragma once
// The program's own PuzzleFile, written: nine grid lines of two-digit cage numbers (00 = no cage), then the
// sum of cages 1..n, one per line. Any Puzzle without givens can be written, as it stands; a PuzzleFile holds
// no givens, so a puzzle with them is refused rather than changed.

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

WriteResult writePuzzleFile(const Puzzle& puzzle);

}  // namespace ks
