/*
 * Pairs a puzzle with candidate masks, filled with kAllDigits only on request.
 */
#include "tools/picture/PositionPicture.h"

namespace ks {

BoardPicture positionPicture(const Puzzle& puzzle, bool candidates) {
  BoardPicture picture;
  picture.puzzle = puzzle;
  if (candidates) picture.candidates.fill(kAllDigits);
  return picture;
}

}  // namespace ks
