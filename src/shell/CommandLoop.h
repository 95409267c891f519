#pragma once

#include <functional>

#include "core/SolverState.h"
#include "display/Console.h"

namespace ks {

// Called after every solve, for output that the command line asked for (--cube).
using SolveObserver = std::function<void(const SolverState&)>;

// Reads keys until "e": a switch key flips its switch, "a" turns all switches off when all are on and
// otherwise all on; either way the puzzle is solved again and redrawn. Every other key is ignored.
void CommandLoop(SolverState& state, Console& console, const SolveObserver& afterSolve);

}  // namespace ks
