#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Each sweep reports one record per pattern that removed a flag.

// b1: a digit whose open places in a box all lie in one column of the box leaves the rest of that column.
// Boxes are visited in the column-major walk (BoxWalks.h), each box's segments being its three columns.
template <DeductionSink Sink>
void PointingSweep(SolverState& state, Sink& sink);

// b2: a digit whose open places in a column all lie in one box leaves the rest of that box. Columns 0..8, each
// column's segments being its three box-rows.
template <DeductionSink Sink>
void ClaimingSweep(SolverState& state, Sink& sink);

}  // namespace ks
