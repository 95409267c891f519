#pragma once
// The board picture of a position: the puzzle, and with `candidates` every digit still open in its cells.

#include "core/Puzzle.h"
#include "display/BoardPicture.h"

namespace ks {

BoardPicture positionPicture(const Puzzle& puzzle, bool candidates);

}  // namespace ks
