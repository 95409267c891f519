#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Alternating inference chains over candidates (a cell and a digit). A strong link says "if the one is false
// the other is true": the two digits of a cell with two, the two places of a digit in a house, the two places
// in a cage of a digit every set of the cage holds. A weak link says "not both": two digits of one cell, one
// digit in two cells that see each other (a house or a cage), two digits in two cells of one cage that no set
// of the cage holds together. From a start, assumed false, the chain follows strong then weak links, at most
// kChainLinks of them; wherever it reaches a candidate that must then be true, the start or that end is true,
// so every candidate weakly linked to both goes. X-chains (one digit) and XY-chains (cells of two digits) are
// the short cases. One record per start and end that removed something. True when a flag fell.
inline constexpr int kChainLinks = 14;

template <DeductionSink Sink>
bool chains(SolverState& state, Sink& sink);

}  // namespace ks
