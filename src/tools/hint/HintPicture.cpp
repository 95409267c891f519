/*
 * Draws the position before the step and lays the step's highlights over it.
 */
#include "tools/hint/HintPicture.h"

#include "display/RecordPicture.h"
#include "solve/Position.h"

namespace ks {

BoardPicture hintPicture(const Hint& hint, int level) {
  BoardPicture picture = pictureOfCube(hint.puzzle, stateFromProgress(hint.puzzle, hint.before).cube);
  if (!hint.step || level < 2) return picture;
  picture.highlights = highlightsOf(*hint.step);
  if (level < 3) {
    // highlightsOf() covers the whole step, so level 2 takes the result back out.
    picture.highlights.struck.fill(0);
    picture.highlights.placed.reset();
  }
  return picture;
}

}  // namespace ks
