#pragma once
// Why a puzzle has no solution, where that shows without a search: two givens of one digit in a house or a
// cage, givens that overrun their cage's sum, or a contradiction the fourteen techniques reach, with the
// deduction that made it. Empty when only the search shows it.

#include <string>

#include "core/Puzzle.h"

namespace ks {

std::string whyNoSolution(const Puzzle& puzzle);

}  // namespace ks
