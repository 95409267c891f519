#include "core/InnieOutiePlan.h"

#include <bit>

#include "core/BoxWalks.h"
#include "core/CellTurn.h"
#include "core/SolverState.h"

namespace ks {

namespace {

enum class Form { Innie, Outie };

// Which unit of the family's kind a cell belongs to.
using UnitOfCell = int (*)(int column, int row);
int columnUnit(int column, int /*row*/) { return column; }
int boxUnit(int column, int row) { return ReadingBoxes::boxOf(column, row); }

struct UnitSet {
  unsigned units = 0;  // bit u set = unit u in the set
  int size = 0;
};

// Works out the group of one unit set exactly as the sweep would, from the cage map alone, and keeps it when
// it could ever be acted on: 1..8 cells inside one row, one column or one box.
void planUnitSet(const CageMap& map, const std::array<int, kMaxCage + 1>& sums, UnitOfCell unitOf, UnitSet set,
                 Form form, PlannedRun& run) {
  std::array<bool, kMaxCage + 1> selected{};
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      bool inSet = (set.units >> unitOf(column, row)) & 1u;
      if (inSet == (form == Form::Outie)) selected[map.at(column, row)] = true;
    }
  }
  selected[0] = false;  // cage 0 is no cage; the sweep only runs when no cell has it

  PlannedGroup group;
  int size = 0;
  unsigned rows = 0, columns = 0, boxes = 0;
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      if (!selected[map.at(column, row)]) continue;
      bool inSet = (set.units >> unitOf(column, row)) & 1u;
      if (inSet != (form == Form::Innie)) continue;
      rows |= 1u << row;
      columns |= 1u << column;
      boxes |= 1u << ReadingBoxes::boxOf(column, row);
      if (size < 8)
        group.cells[static_cast<std::size_t>(size)] = {static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)};
      ++size;
    }
  }
  bool oneUnit = std::popcount(rows) == 1 || std::popcount(boxes) == 1 || std::popcount(columns) == 1;
  if (size < 1 || size > 8 || !oneUnit) return;

  int total = 0;
  for (int c = 1; c <= kMaxCage; ++c)
    if (selected[c]) total += sums[c];
  int unitsCounted = form == Form::Innie ? kSide - set.size : set.size;
  group.size = static_cast<std::int8_t>(size);
  group.outie = form == Form::Outie ? 1 : 0;
  group.units = static_cast<std::uint16_t>(set.units);
  group.sum = total - 45 * unitsCounted;
  run.groups[static_cast<std::size_t>(run.count++)] = group;
}

// Calls f for every set of m units in ascending lexicographic order, the first unit outermost.
template <typename F>
void forEachUnitSet(int m, F f) {
  auto choose = [&](auto& self, int from, int left, unsigned units) -> void {
    if (left == 0) {
      f(UnitSet{units, m});
      return;
    }
    for (int u = from; u <= kSide - left; ++u) self(self, u + 1, left - 1, units | (1u << u));
  };
  choose(choose, 0, m, 0u);
}

void planRun(const CageMap& map, const std::array<int, kMaxCage + 1>& sums, UnitOfCell unitOf, PlannedRun& run) {
  run.count = 0;
  for (int m = 1; m <= 4; ++m) {
    for (Form form : {Form::Innie, Form::Outie})
      forEachUnitSet(m, [&](UnitSet set) { planUnitSet(map, sums, unitOf, set, form, run); });
  }
}

}  // namespace

void planInnieOutie(const CageMap& map, const std::array<int, kMaxCage + 1>& sums, InnieOutiePlan& plan) {
  planRun(map, sums, columnUnit, plan.storedColumns);
  CageMap turned = map;
  turnCells(turned.cells());
  planRun(turned, sums, columnUnit, plan.turnedColumns);
  // Planned on the turned board, kept as cells of the board as stored: cell (x, y) of the turned board is the
  // stored cell (y, 8 - x), so the sweep reads the same cells without turning the board.
  for (int i = 0; i < plan.turnedColumns.count; ++i)
    for (GroupCell& cell : plan.turnedColumns.groups[static_cast<std::size_t>(i)].cells)
      cell = {cell.row, static_cast<std::int8_t>(kSide - 1 - cell.column)};
  planRun(map, sums, boxUnit, plan.boxes);
}

}  // namespace ks
