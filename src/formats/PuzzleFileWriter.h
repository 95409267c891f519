#pragma once
// The program's own PuzzleFile, written: nine grid lines of two-digit cage numbers (00 = no cage), then the
// sum of cages 1..n, one per line. Any Puzzle can be written, as it stands.

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

WriteResult writePuzzleFile(const Puzzle& puzzle);

}  // namespace ks
