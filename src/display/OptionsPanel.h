#pragma once
// The column of switches at the right edge: per switch its key, its label and y or n, in the rows of
// kSwitchTable. Redrawn before every board so that it shows the switches the board was solved with.

#include "core/TechniqueSwitches.h"
#include "display/Console.h"

namespace ks {

// Leaves the current colour at white.
void drawOptionsPanel(Console& console, const TechniqueSwitches& switches);

}  // namespace ks
