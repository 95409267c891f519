/*
 * Marks the innie and outie plan in the solver state as ready.
 */
#include "deductions/InnieOutiePlan.h"

#include "shell/SolverState.h"

namespace ks {

void planInnieOutie(SolverState& state) { state.innieOutiePlan.ready = true; }

}  // namespace ks
