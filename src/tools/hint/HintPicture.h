#pragma once
// The picture of a hint at its level: the position as the step saw it; from level 2 on the cells and cage the
// step uses shaded; at level 3 also what it removes struck and what it places. Level 1 names no cell, so its
// picture shows the position alone, as does a hint without a step.

#include "display/BoardPicture.h"
#include "tools/hint/HintModel.h"

namespace ks {

BoardPicture hintPicture(const Hint& hint, int level);

}  // namespace ks
