#pragma once

#include "killer/TierTechnique.h"

namespace ks {

// overlapping-sums: sums that share open cells are solved together, as a solver does who writes the 45 rule's
// innies beside the cages they lie in. Two forms, each one sweep, one record per deduction:
//   a cage and a group of the rule of 45 sharing cells: a digit stays only if some assignment of all their
//   cells meets both sums at once, cells differing where they share a column, row, box or cage;
//   a group of the rule of 45 with every cage it meets: an assignment of the group counts only if each of
//   those cages can still complete its other cells (distinct, from their candidates, clear of the group's
//   digits they see).
// What neither sum rules out alone, they can together: the shared cells must suit both. The pairs come
// first; the groups with their cages only where no pair removed anything.
template <DeductionSink Sink>
bool overlappingSums(SolverState& state, Sink& sink);

// The same sweeps over only the pairs and groups with a cell that `settled` holds otherwise, where `settled` is
// a board of the same solve on which they found nothing: the same deductions.
template <DeductionSink Sink>
bool overlappingSumsWhereChanged(SolverState& state, const CandidateCube& settled, Sink& sink);

}  // namespace ks
