#include "killer/Forcing.h"

#include <memory>

#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"

namespace ks {
namespace {

// The first cell of the copy that broke, for the record: an empty cell, else a cell of the house or cage
// that broke.
int brokenCell(const SolverState& state) {
  for (int cell = 0; cell < kCells; ++cell)
    if (state.cube.openCells()[cell] == 0) return cell;
  return -1;
}

}  // namespace

bool isBroken(const SolverState& state) {
  const auto& open = state.cube.openCells();
  for (int cell = 0; cell < kCells; ++cell)
    if ((open[cell] & kAllDigits) == 0) return true;
  const killer::HouseTable& houses = killer::houseTable();
  for (int h = 0; h < killer::kHouses; ++h) {
    DigitMask seen = 0;
    for (std::uint8_t cell : houses.cells[h]) seen |= open[cell];
    if ((seen & kAllDigits) != kAllDigits) return true;
  }
  killer::CageTable cages;
  killer::readCages(state, cages);
  for (int c = 1; c <= cages.count; ++c) {
    const killer::CageFacts& cage = cages.cages[c];
    if (cage.size >= 1 && cage.size <= kSide && cage.sum != 0 && !cage.usable) return true;
  }
  return false;
}

template <DeductionSink Sink>
bool forcing(SolverState& state, const ForcingPropagation& propagation, Sink& sink) {
  if (propagation.propagate == nullptr) return false;
  // One copy for every trial: the state is too large to copy onto the stack each time.
  SolverState trial = state;
  for (int width = 2; width <= 3; ++width) {
    for (int cell = 0; cell < kCells; ++cell) {
      const DigitMask open = state.cube.openCells()[cell];
      if (state.cube.placedCells()[cell] != 0 || digitCount(open) != width) continue;
      for (int d = 1; d <= kSide; ++d) {
        if ((open & digitBit(d)) == 0) continue;
        trial.cube = state.cube;
        trial.candidateTotal = state.candidateTotal;
        trial.fatal = false;
        trial.cube.openCells()[cell] = digitBit(d);
        if constexpr (Sink::kRecords) {
          DeductionLog steps(trial);
          propagation.propagate(propagation.context, trial, &steps);
          if (!isBroken(trial)) continue;
          DeductionRecord& record = sink.begin(Technique::Forcing, 1);
          record.digits = digitBit(d);
          sink.addCell(cell);
          if (const int broken = brokenCell(trial); broken >= 0 && broken != cell) sink.addCell(broken);
          record.steps = steps.records();
        } else {
          propagation.propagate(propagation.context, trial, nullptr);
          if (!isBroken(trial)) continue;
        }
        keepOnlyNoted(state.cube, cell, static_cast<DigitMask>(~digitBit(d)), sink);
        endDeduction(sink);
        return true;
      }
    }
  }
  return false;
}

template bool forcing(SolverState&, const ForcingPropagation&, NoRecords&);
template bool forcing(SolverState&, const ForcingPropagation&, DeductionLog&);

}  // namespace ks
