#pragma once

#include <string>

#include "core/SolverState.h"

namespace ks {

// One line of --cube: the 81 cells in reading order, blank separated, each the placed digit (0 when none)
// followed by the open flags of digits 1..9, for example 0110010001.
std::string cubeLine(const CandidateCube& cube);

}  // namespace ks
