#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Each XReporting below is X reporting every deduction to the log of an explained solve; its NoRecords
// overload is X itself, so code written over both sinks costs nothing in the plain solve.
class DeductionLog;

// Each sweep reports one record per pattern that removed a flag.

// b1: a digit whose open places in a box all lie in one column of the box leaves the rest of that column.
// Boxes are visited in the column-major walk (BoxWalks.h), each box's segments being its three columns.
void PointingSweep(SolverState& state);
void PointingSweepReporting(SolverState& state, DeductionLog& log);
inline void PointingSweepReporting(SolverState& state, NoRecords&) { PointingSweep(state); }

// b2: a digit whose open places in a column all lie in one box leaves the rest of that box. Columns 0..8, each
// column's segments being its three box-rows.
void ClaimingSweep(SolverState& state);
void ClaimingSweepReporting(SolverState& state, DeductionLog& log);
inline void ClaimingSweepReporting(SolverState& state, NoRecords&) { ClaimingSweep(state); }

}  // namespace ks
