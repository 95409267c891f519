#pragma once
// The lines of the three grids, drawn once after loading; the solves that follow draw only inside the cells.

#include "display/Console.h"

namespace ks {

void drawBoardGrid(Console& console);

}  // namespace ks
