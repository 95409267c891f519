#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Each sweep reports one record per pattern that removed a flag.

// b1: a digit whose open places in a box all lie in one column of the box leaves the rest of that column.
// Boxes are visited in the column-major walk (BoxWalks.h), each box's segments being its three columns.
template <DeductionSink Sink>
void PointingSweepReporting(SolverState& state, Sink& sink);
void PointingSweep(SolverState& state);

// b2: a digit whose open places in a column all lie in one box leaves the rest of that box. Columns 0..8, each
// column's segments being its three box-rows.
template <DeductionSink Sink>
void ClaimingSweepReporting(SolverState& state, Sink& sink);
void ClaimingSweep(SolverState& state);

}  // namespace ks
