#include "killer/Forcing.h"

#include <string>

#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"
#include "killer/TierGroups.h"

namespace ks {
namespace {

// Why a state cannot be completed, in a reader's words; empty when it still can.
std::string brokenText(const SolverState& state) {
  const auto& open = state.cube.openCells();
  for (int cell = 0; cell < kCells; ++cell)
    if ((open[cell] & kAllDigits) == 0) return killer::cellName(cell) + " would have no digit left";
  const killer::HouseTable& houses = killer::houseTable();
  static constexpr std::array<const char*, 3> kKinds{"column ", "row ", "box "};
  for (int h = 0; h < killer::kHouses; ++h) {
    DigitMask seen = 0;
    for (std::uint8_t cell : houses.cells[h]) seen |= open[cell];
    const auto missing = static_cast<DigitMask>(kAllDigits & ~seen);
    if (missing == 0) continue;
    std::string text = "digit ";
    text += static_cast<char>('0' + std::countr_zero(static_cast<unsigned>(missing)));
    text.append(" would have no place in ").append(kKinds[static_cast<std::size_t>(h / kSide)]);
    text += static_cast<char>('1' + h % kSide);
    return text;
  }
  killer::CageTable cages;
  killer::readCages(state, cages);
  for (int c = 1; c <= cages.count; ++c) {
    const killer::CageFacts& cage = cages.cages[c];
    if (cage.size >= 1 && cage.size <= kSide && cage.sum != 0 && !cage.usable)
      return "cage " + std::to_string(c) + " could take no digit set";
  }
  return {};
}

// The steps after the assumption as "r2c3=4, r5c1=7", the placements in the order they were made.
std::string placementsText(const std::vector<DeductionRecord>& steps) {
  std::string text;
  for (const DeductionRecord& step : steps) {
    if (!step.placed) continue;
    if (!text.empty()) text += ", ";
    text += killer::cellName(step.placed->cell);
    text += '=';
    text += static_cast<char>('0' + step.placed->digit);
  }
  return text;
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

namespace {

// The assumption of digit d in `cell` on the trial copy, followed by the propagation.
void assume(SolverState& trial, const SolverState& state, const ForcingPropagation& propagation, int cell, int d,
            DeductionLog* log) {
  trial.cube = state.cube;
  trial.fatal = false;
  trial.cube.openCells()[cell] = digitBit(d);
  trial.candidateTotal = countCandidates(trial);
  propagation.propagate(propagation.context, trial, log);
}

// What each branch of the cell placed and where it broke, for the record: the branches are followed once more,
// now with a log, only for the deduction that is kept.
std::string branchesText(SolverState& trial, const SolverState& state, const ForcingPropagation& propagation,
                         int cell) {
  std::string text;
  for (int d = 1; d <= kSide; ++d) {
    if ((state.cube.openCells()[cell] & digitBit(d)) == 0) continue;
    DeductionLog steps(trial);
    assume(trial, state, propagation, cell, d, &steps);
    const std::string placements = placementsText(steps.records());
    const std::string broken = brokenText(trial);
    if (!text.empty()) text += "; ";
    text += killer::cellName(cell) + "=" + std::to_string(d) + " gives " +
            (placements.empty() ? std::string("no placement") : placements) +
            (broken.empty() ? std::string() : ", and " + broken);
  }
  return text;
}

}  // namespace

template <DeductionSink Sink>
bool forcing(SolverState& state, const ForcingPropagation& propagation, Sink& sink) {
  if (propagation.propagate == nullptr) return false;
  // One copy for every trial, taken whole once (derived tables and all); each trial only resets the cube.
  SolverState trial = state;
  int trials = 0;
  for (int width = 2; width <= kSide; ++width) {
    for (int cell = 0; cell < kCells; ++cell) {
      const DigitMask open = state.cube.openCells()[cell];
      if (state.cube.placedCells()[cell] != 0 || digitCount(open) != width) continue;
      if ((trials += width) > kForcingTrials) return false;
      // What some branch that did not break leaves open; whatever no branch leaves open is not in the solution.
      std::array<DigitMask, kCells> survivors{};
      bool alive = false;
      for (int d = 1; d <= kSide; ++d) {
        if ((open & digitBit(d)) == 0) continue;
        assume(trial, state, propagation, cell, d, nullptr);
        if (isBroken(trial)) continue;
        alive = true;
        for (int c = 0; c < kCells; ++c) survivors[c] |= trial.cube.openCells()[c];
      }
      if (!alive) continue;  // every branch breaks: the board already has no solution; nothing to say
      bool removes = false;
      for (int c = 0; c < kCells; ++c) removes |= (state.cube.openCells()[c] & ~survivors[c] & kAllDigits) != 0;
      if (!removes) continue;
      if constexpr (Sink::kRecords) {
        const std::string detail = branchesText(trial, state, propagation, cell);
        DeductionRecord& record = sink.begin(Technique::Forcing, width);
        record.digits = open;
        sink.addCell(cell);
        record.detail = detail;
      }
      for (int c = 0; c < kCells; ++c) killer::keepOnlyIn(state.cube, c, survivors[c], sink);
      endDeduction(sink);
      return true;
    }
  }
  return false;
}

template bool forcing(SolverState&, const ForcingPropagation&, NoRecords&);
template bool forcing(SolverState&, const ForcingPropagation&, DeductionLog&);

}  // namespace ks
