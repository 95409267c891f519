#pragma once
// Step-by-step versions of the sum-group restriction, the cage sweep and the innie/outie sweep, written as
// plain nested loops straight from their descriptions (tuples, excluded sets, selected cages, 1,530 unit sets
// per sweep). The fast code must leave exactly the same candidates.

#include "core/SolverState.h"
#include "core/SumGroup.h"

namespace ks::reference {

// The group is taken by value: the literal version gathers its kept digits in it.
void restrictGroup(SolverState& state, GroupSpec group);
void CageCombinationSweep(SolverState& state);
// Every cell in a cage and every cage with a sum, cell by cell.
bool cageLayoutComplete(const SolverState& state);
void InnieOutieSweep(SolverState& state);

}  // namespace ks::reference
