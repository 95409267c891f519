#pragma once
// Step-by-step versions of the sum-group restriction, the cage sweep and the innie/outie sweep, written as
// plain nested loops straight from their descriptions (tuples, excluded sets, selected cages, 1,530 unit sets
// per sweep). The fast code must leave exactly the same candidates.

#include "core/SolverState.h"

namespace ks::reference {

void restrictGroup(SolverState& state);
void CageCombinationSweep(SolverState& state);
// Every cell in a cage and every cage with a sum, cell by cell.
bool cageLayoutComplete(const SolverState& state);
void InnieOutieSweep(SolverState& state);

}  // namespace ks::reference
