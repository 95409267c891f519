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

// Cage numbers 1..kMaxCage as bits.
struct CageBits {
  std::array<std::uint64_t, 2> words{};
  void add(int cage) { words[static_cast<std::size_t>(cage / 64)] |= std::uint64_t{1} << (cage % 64); }
  CageBits& operator|=(const CageBits& other) {
    words[0] |= other.words[0], words[1] |= other.words[1];
    return *this;
  }
};

// The cells of each unit of the family's kind, and for each unit the cages that touch it (as numbers and as the
// cells of all of them), so that a unit set's group is found by a few masks per unit instead of per cage: the
// cages that reach outside a set are those that touch one of the units not in it, and the cages that reach
// inside it those that touch one of its units.
struct RunCells {
  std::array<CellSet, kSide> units{};
  std::array<CellSet, kSide> cellsOfCagesTouching{};
  std::array<CageBits, kSide> cagesTouching{};
};

CellSet operator|(CellSet a, CellSet b) { return {a.low | b.low, a.high | b.high}; }

RunCells runCellsOf(const CageMap& map, UnitOfCell unitOf) {
  RunCells cells;
  std::array<CellSet, kMaxCage + 1> cages{};
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      const int cage = map.at(column, row);
      cells.units[static_cast<std::size_t>(unitOf(column, row))].add(cellIndex(column, row));
      cages[static_cast<std::size_t>(cage)].add(cellIndex(column, row));
    }
  }
  // Cage 0 is no cage; the sweep only runs when no cell has it.
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      const int cage = map.at(column, row);
      if (cage == 0) continue;
      const auto unit = static_cast<std::size_t>(unitOf(column, row));
      cells.cagesTouching[unit].add(cage);
      cells.cellsOfCagesTouching[unit] = cells.cellsOfCagesTouching[unit] | cages[static_cast<std::size_t>(cage)];
    }
  }
  return cells;
}
int sizeOf(CellSet set) { return std::popcount(set.low) + std::popcount(set.high); }
constexpr CellSet kBoard{~std::uint64_t{0}, (std::uint64_t{1} << (kCells - 64)) - 1};

// Works out the group of one unit set exactly as the sweep would, from the cage map alone, and keeps it when
// it could ever be acted on: 1..8 cells inside one row, one column or one box. The group's cells come in
// cellIndex order (column by column), the order of the sweep's walk.
void planUnitSet(const RunCells& cells, const std::array<int, kMaxCage + 1>& sums, UnitSet set, Form form,
                 PlannedRun& run) {
  CellSet inSet;
  for (unsigned units = set.units; units != 0; units &= units - 1)
    inSet = inSet | cells.units[static_cast<std::size_t>(std::countr_zero(units))];
  const CellSet outside = ~inSet & kBoard;
  // Innie form: the cages that reach outside the set lend the group their cells inside it; outie form the
  // other way round.
  const unsigned reachingUnits = form == Form::Innie ? ~set.units & 0x1FFu : set.units;
  const CellSet kept = form == Form::Innie ? inSet : outside;
  CellSet reachingCells;
  for (unsigned units = reachingUnits; units != 0; units &= units - 1)
    reachingCells = reachingCells | cells.cellsOfCagesTouching[static_cast<std::size_t>(std::countr_zero(units))];
  const CellSet groupCells = reachingCells & kept;
  const int size = sizeOf(groupCells);
  if (size < 1 || size > 8) return;
  // Most sets end above; only a kept group pays for its sum.
  CageBits reaching;
  for (unsigned units = reachingUnits; units != 0; units &= units - 1)
    reaching |= cells.cagesTouching[static_cast<std::size_t>(std::countr_zero(units))];
  int total = 0;
  for (std::size_t word = 0; word < reaching.words.size(); ++word)
    for (std::uint64_t bits = reaching.words[word]; bits != 0; bits &= bits - 1)
      total += sums[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];

  PlannedGroup group;
  int placed = 0;
  unsigned rows = 0, columns = 0, boxes = 0;
  groupCells.forEach([&](int cell) {
    const int column = cell / kSide, row = cell % kSide;
    rows |= 1u << row;
    columns |= 1u << column;
    boxes |= 1u << ReadingBoxes::boxOf(column, row);
    group.cells[static_cast<std::size_t>(placed++)] = {static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)};
  });
  bool oneUnit = std::popcount(rows) == 1 || std::popcount(boxes) == 1 || std::popcount(columns) == 1;
  if (!oneUnit) return;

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
  const RunCells cells = runCellsOf(map, unitOf);
  for (int m = 1; m <= 4; ++m) {
    for (Form form : {Form::Innie, Form::Outie})
      forEachUnitSet(m, [&](UnitSet set) { planUnitSet(cells, sums, set, form, run); });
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
