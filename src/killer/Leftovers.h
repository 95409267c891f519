#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Law of leftovers: two sets of k houses each, the houses of a set not overlapping one another, hold every
// digit k times each; so the cells of the first set outside the second hold the same digits as the cells of
// the second outside the first. Each side keeps only digits open on the other side. The pairs tried: every
// two houses that overlap (cages of nine cells count as houses), and two lines of a band or stack against
// two of its boxes. One record per pair that removed something. True when a flag fell.
template <DeductionSink Sink>
bool leftovers(SolverState& state, Sink& sink);

}  // namespace ks
