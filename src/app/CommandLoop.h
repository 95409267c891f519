#pragma once

#include <functional>

#include "core/SolverState.h"
#include "display/BoardPainter.h"
#include "display/Console.h"
#include "solve/Logic.h"

namespace ks {

// Called after every solve, for output that the command line asked for (--cube).
using SolveObserver = std::function<void(const SolverState&)>;

// What one key did: nothing, a new solve and board, or the end of the program.
enum class KeyOutcome { Ignored, Solved, End };

// One key of the command loop: a switch key flips its switch, "a" turns all switches off when all are on and
// otherwise all on; either way the puzzle is solved again and redrawn. "e" ends; every other key is ignored.
KeyOutcome runKey(SolverState& state, Console& console, const BoardPainter& painter, char key,
                  Logic logic = Logic::Panel);

// Reads keys and runs each until "e".
void CommandLoop(SolverState& state, Console& console, const BoardPainter& painter, const SolveObserver& afterSolve,
                 Logic logic = Logic::Panel);

}  // namespace ks
