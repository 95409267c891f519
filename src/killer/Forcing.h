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

// Cells with two open digits first, then three, and so on: for each digit of the cell a copy of the state
// assumes it and lets the propagation run. A branch that breaks (a cell without digits, a digit without a
// place in a house, a cage without a set it can take) cannot be the solution; a digit that every other branch
// removes is not the solution's either, so it goes (the assumed digit of a broken branch among them). One
// record per deduction, holding the cell and, as its detail, what each branch placed and where it
// broke. One sweep per call: the cells after a deduction are tried on the board it left, until the
// assumptions run out. True when a flag fell.
// At most this many assumptions per call: the propagation after each costs a few tenths of a millisecond,
// and a solve calls forcing once per deduction it makes.
inline constexpr int kForcingTrials = 160;

template <DeductionSink Sink>
bool forcing(SolverState& state, const ForcingPropagation& propagation, Sink& sink);

// Whether the state can no longer be completed for one of the reasons above.
bool isBroken(const SolverState& state);

}  // namespace ks
