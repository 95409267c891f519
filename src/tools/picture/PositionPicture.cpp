#include "tools/picture/PositionPicture.h"

#include <memory>

#include "solve/Position.h"

namespace ks {

BoardPicture positionPicture(const Puzzle& puzzle, const Progress& progress, bool candidates) {
  BoardPicture picture;
  picture.puzzle = puzzle;
  picture.digits = progress.placed;
  if (!candidates) return picture;
  // The state is large (fixed-size scratch tables), so it lives on the heap.
  const auto state = std::make_unique<SolverState>(stateFromProgress(puzzle, progress));
  for (int cell = 0; cell < kCells; ++cell)
    if (progress.placed[cell] == 0) picture.candidates[cell] = state->cube.openCells()[cell];
  return picture;
}

}  // namespace ks
