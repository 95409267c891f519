#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

class DeductionLog;

// What follows an assumption: the solve layer's own deductions (the pass loop and the tier's first
// techniques, up to its step bound), handed in as a plain function because the techniques that make them live
// above this folder. It works on the state it is given and reports to the log when there is one.
struct ForcingPropagation {
  void* context = nullptr;
  void (*propagate)(void* context, SolverState& state, DeductionLog* log) = nullptr;
};

// Cells with two open digits first, then three: a copy of the state assumes one digit of the cell and lets
// the propagation run; if the copy then breaks (a cell without digits, a digit without a place in a house, a
// cage without a set it can take), the digit leaves the cell. One deduction per call, its record holding the
// assumption's cell and digit and, as steps, the deductions that led to the contradiction. True when a flag
// fell.
template <DeductionSink Sink>
bool forcing(SolverState& state, const ForcingPropagation& propagation, Sink& sink);

// Whether the state can no longer be completed for one of the reasons above.
bool isBroken(const SolverState& state);

}  // namespace ks
