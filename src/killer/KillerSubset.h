#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Subsets whose slots may be cages. In a house, N digits (N = 2..4) and N disjoint slots, at least one of
// them a cage:
// - naked: each slot must hold one of the digits (a cell whose open digits all are among them, or a cage
//   every digit set of which holds one of them while its cells outside the house can take none), so the N
//   digits fill the slots, one each: they leave the house's other cells, and a cage slot keeps only the sets
//   with exactly one of them;
// - hidden: the digits' open places in the house lie in the slots and each slot can hold at most one of them
//   (a cell, or a cage none of whose sets holds two of them), so each slot holds one: a cell keeps only the N
//   digits, a cage keeps the sets with one of them and its cells outside the house lose them.
// One record per pattern that removed something. True when a flag fell.
template <DeductionSink Sink>
bool killerSubset(SolverState& state, Sink& sink);

}  // namespace ks
