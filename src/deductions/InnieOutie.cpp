#include "deductions/InnieOutie.h"

#include "core/DerivedTables.h"
#include "core/SumGroup.h"
#include "deductions/QuarterTurn.h"

namespace ks {

namespace {

void restrictPlannedRun(SolverState& state, const PlannedRun& run) {
  const bool anySize = state.switches.isOn(Switch::ic);
  for (int i = 0; i < run.count; ++i) {
    const PlannedGroup& planned = run.groups[static_cast<std::size_t>(i)];
    if (!anySize && planned.size != 1) continue;
    state.sumGroup.reset();
    for (int c = 0; c < planned.size; ++c) {
      GroupCell cell = planned.cells[static_cast<std::size_t>(c)];
      addGroupCell(state, cell.column, cell.row);
    }
    state.sumGroup.groupSum = planned.sum;
    restrictGroup(state);
  }
}

}  // namespace

void InnieOutieSweep(SolverState& state) {
  const InnieOutiePlan& plan = state.derived.innieOutie;
  restrictPlannedRun(state, plan.storedColumns);
  turnBoard(state);
  restrictPlannedRun(state, plan.turnedColumns);
  turnBoard(state);
  turnBoard(state);
  turnBoard(state);
  restrictPlannedRun(state, plan.boxes);
}

}  // namespace ks
