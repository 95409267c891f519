#include "deductions/InnieOutie.h"

#include "core/BoxWalks.h"
#include "core/DeductionLog.h"
#include "core/DerivedTables.h"
#include "core/SumGroup.h"

namespace ks {

namespace {

// The one unit the group's cells share, of the board as stored: a row, else a column, else a box. A single
// cell lies in three, so none is named.
UnitRef commonUnit(const std::vector<std::uint8_t>& cells) {
  if (cells.size() < 2) return {};
  bool row = true, column = true, box = true;
  const int first = cells.front();
  for (int cell : cells) {
    row = row && cell % kSide == first % kSide;
    column = column && cell / kSide == first / kSide;
    box = box && ReadingBoxes::boxOf(cell / kSide, cell % kSide) == ReadingBoxes::boxOf(first / kSide, first % kSide);
  }
  if (row) return {UnitKind::Row, static_cast<std::int8_t>(first % kSide)};
  if (column) return {UnitKind::Column, static_cast<std::int8_t>(first / kSide)};
  if (box) return {UnitKind::Box, static_cast<std::int8_t>(ReadingBoxes::boxOf(first / kSide, first % kSide))};
  return {};
}

// Which units a run's unit sets are made of.
enum class Family { StoredColumns, TurnedColumns, Boxes };

// Unit u of the family, on the board as it stands: column u, the row that column u of the board turned once
// is, or box u (reading order).
UnitRef familyUnit(const DeductionLog& log, Family family, int u) {
  switch (family) {
    case Family::StoredColumns: return log.columnUnit(u);
    case Family::TurnedColumns: return log.rowUnit(kSide - 1 - u);
    case Family::Boxes: break;
  }
  return {UnitKind::Box, static_cast<std::int8_t>(u)};
}

void beginGroupRecord(DeductionLog& log, const SolverState& state, const GroupSpec& group, const PlannedGroup& planned,
                      Family family) {
  DeductionRecord& record = log.begin(Technique::InnieOutie, planned.size);
  if (planned.size == 1 && !state.switches.isOn(Switch::io)) record.guard = Switch::ic;
  record.sum = planned.sum;
  record.outie = planned.outie != 0;
  record.combinations = acceptedCombinations(state.cube, group);
  for (DigitMask combination : record.combinations) record.digits |= combination;
  for (int u = 0; u < kSide; ++u) {
    if ((planned.units & (1u << u)) == 0) continue;
    record.groupUnits.push_back(familyUnit(log, family, u));
  }
  DeductionLog::sortUnits(record.groupUnits);
  for (int c = 0; c < planned.size; ++c) {
    const GroupCell cell = planned.cells[static_cast<std::size_t>(c)];
    log.addCell(cellIndex(cell.column, cell.row));
  }
  record.unit = commonUnit(record.cells);
}

template <DeductionSink Sink>
void restrictPlannedRun(SolverState& state, const PlannedRun& run, Family family, Sink& sink) {
  const bool anySize = state.switches.isOn(Switch::ic);
  GroupSpec group;
  for (int i = 0; i < run.count; ++i) {
    const PlannedGroup& planned = run.groups[static_cast<std::size_t>(i)];
    if (!anySize && planned.size != 1) continue;
    group.reset();
    for (int c = 0; c < planned.size; ++c) {
      GroupCell cell = planned.cells[static_cast<std::size_t>(c)];
      addGroupCell(group, state.cube, cell.column, cell.row);
    }
    group.groupSum = planned.sum;
    if constexpr (Sink::kRecords) beginGroupRecord(sink, state, group, planned, family);
    restrictGroup(state.cube, group, sink);
    endDeduction(sink);
  }
}

}  // namespace

template <DeductionSink Sink>
void InnieOutieSweep(SolverState& state, Sink& sink) {
  const InnieOutiePlan& plan = state.derived.innieOutie;
  // The column families of the board as stored, then of the board turned once (its cells planned as stored
  // cells, so the board need not turn), then the box families.
  restrictPlannedRun(state, plan.storedColumns, Family::StoredColumns, sink);
  restrictPlannedRun(state, plan.turnedColumns, Family::TurnedColumns, sink);
  restrictPlannedRun(state, plan.boxes, Family::Boxes, sink);
}

template void InnieOutieSweep(SolverState&, NoRecords&);
template void InnieOutieSweep(SolverState&, DeductionLog&);

}  // namespace ks
