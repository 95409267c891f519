#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Each sweep reports one record per pattern that removed a flag.

// X-wing: for each digit, two columns in which the digit is open in exactly the same two rows clear it from
// those rows in the seven other columns. A column's open rows are counted afresh whenever it is tried.
template <DeductionSink Sink>
void XWingSweep(SolverState& state, Sink& sink);

// Swordfish (k = 3) and jellyfish (k = 4): k columns whose open places of a digit lie in exactly k rows
// together clear the digit from those rows in the other columns. A column takes part when the digit was open
// in 2..k of its rows as that digit's search began.
template <DeductionSink Sink>
void FishSweep(SolverState& state, int k, Sink& sink);

}  // namespace ks
