/*
 * Turns short cell texts into a solver state and reports the digits a later run took away. The
 * builder writes the cages first, then resets the candidates, and narrows them last, because a
 * reset after that would undo the narrowing.
 */
#include "solve/KillerFixture.h"

#include <stdexcept>

#include "core/Cell.h"
#include "core/DigitText.h"
#include "solve/SolveLoop.h"
#include "support/TestSupport.h"

namespace ks::test {

SolverState killerFixture(const std::vector<FixtureCage>& cages, std::string_view candidates) {
  SolverState state;
  std::array<bool, kCells> taken{};
  int number = 0;
  for (const FixtureCage& cage : cages) {
    ++number;
    // Names are four characters plus one separator: "r1c1 r1c2" is read at 0 and 5. A tail shorter
    // than four characters is ignored.
    for (std::size_t at = 0; at + 4 <= cage.cells.size(); at += 5) {
      const std::optional<Cell> cell = Cell::parse(cage.cells.substr(at, 4));
      if (!cell) throw std::invalid_argument("cells look like r1c1");
      state.cageMap.set(cell->column, cell->row, number);
      taken[cell->index()] = true;
    }
    state.cageSums[number] = cage.sum;
  }
  // Numbering goes on after the listed cages: one two-cell cage leaves 79 cells, numbered 2 to 80.
  for (int cell = 0; cell < kCells; ++cell)
    if (!taken[cell]) state.cageMap.cells()[cell] = static_cast<std::uint8_t>(++number);
  state.cageCount = number;
  setPuzzle(state, puzzleOf(state));
  resetCandidates(state);
  setCells(state, candidates);
  return state;
}

std::string removalsBetween(const CandidateCube& before, const CandidateCube& after) {
  std::string out;
  for (int cell = 0; cell < kCells; ++cell) {
    // Digits open only in the second cube don't show.
    const DigitMask lost = static_cast<DigitMask>(before.openCells()[cell] & ~after.openCells()[cell]);
    if (lost == 0) continue;
    if (!out.empty()) out += ' ';
    out += Cell::fromIndex(cell).name() + '-' + digitText(lost);
  }
  return out;
}

void runFourteen(SolverState& state) {
  state.switches.setAll(true);
  // Each round that goes on has changed the total, so an unchanged total marks the fixed point.
  for (int total = countCandidates(state);;) {
    TechniquePass(state);
    const int now = countCandidates(state);
    if (now == total || hasContradiction(state)) return;
    total = now;
  }
}

}  // namespace ks::test
