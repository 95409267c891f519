#pragma once
// The board picture of a user's position: the puzzle, the digits the user placed, and with `candidates` the
// candidates of every other cell as a hint would start from them (the user's notes where there are any, else
// every digit that no placed digit rules out).

#include "core/Puzzle.h"
#include "core/UserProgress.h"
#include "display/BoardPicture.h"

namespace ks {

BoardPicture positionPicture(const Puzzle& puzzle, const Progress& progress, bool candidates);

}  // namespace ks
