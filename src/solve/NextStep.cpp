#include "solve/NextStep.h"

#include <array>
#include <string_view>

#include "core/BoxWalks.h"
#include "deductions/CageCombinations.h"
#include "deductions/InnieOutie.h"
#include "deductions/QuarterTurn.h"
#include "deductions/Singles.h"
#include "killer/KillerTier.h"
#include "linebox/BoxLineInteractions.h"
#include "linebox/FishPatterns.h"
#include "solve/SolveLoop.h"
#include "subsets/HiddenSubsets.h"
#include "subsets/NakedSubsets.h"

namespace ks {

namespace {

using Sweep = void (*)(SolverState&, DeductionLog&);

// Column techniques reach the rows on the board turned a quarter turn, as in a pass.
template <Sweep sweep>
void bothOrientations(SolverState& state, DeductionLog& log) {
  sweep(state, log);
  turnBoard(state);
  sweep(state, log);
  turnBoardBack(state);
}

void withOnly(SolverState& state, std::initializer_list<Switch> on) {
  state.switches.setAll(false);
  for (Switch s : on) state.switches.set(s, true);
}

void cageCombinations(SolverState& state, DeductionLog& log) {
  withOnly(state, {});
  CageCombinationSweep(state, log);
}

void cageConfinement(SolverState& state, DeductionLog& log) {
  withOnly(state, {Switch::cc});
  CageCombinationSweep(state, log);
}

template <Switch groups>
void innieOutie(SolverState& state, DeductionLog& log) {
  if (!state.derived.cageLayoutComplete) return;
  withOnly(state, {groups});
  InnieOutieSweep(state, log);
}

void nakedSingles(SolverState& state, DeductionLog& log) { NakedSingleSweep(state, log); }

// The peers of a cell: its column, row, box and cage, the cell itself left out.
bool arePeers(const SolverState& state, int a, int b) {
  const int ca = a / kSide, ra = a % kSide, cb = b / kSide, rb = b % kSide;
  const int cage = state.cageMap.cells()[static_cast<std::size_t>(a)];
  return a != b && (ca == cb || ra == rb || ReadingBoxes::boxOf(ca, ra) == ReadingBoxes::boxOf(cb, rb) ||
                    (cage != 0 && state.cageMap.cells()[static_cast<std::size_t>(b)] == cage));
}

// A digit placed by the user while peers still have it in their notes: the placement has not yet taken the
// digit from them, which is what placing a naked single does. The solver's own placements always have.
void placedDigitsInNotes(SolverState& state, DeductionLog& log) {
  for (int cell = 0; cell < kCells; ++cell) {
    const int digit = state.cube.placedCells()[static_cast<std::size_t>(cell)];
    if (digit == 0) continue;
    const auto stale = [&](int other) {
      return arePeers(state, cell, other) && state.cube.placedCells()[static_cast<std::size_t>(other)] == 0 &&
             (state.cube.openCells()[static_cast<std::size_t>(other)] & digitBit(digit)) != 0;
    };
    bool any = false;
    for (int other = 0; other < kCells && !any; ++other) any = stale(other);
    if (!any) continue;
    log.begin(Technique::NakedSingle).digits = digitBit(digit);
    log.addCell(cell);
    for (int other = 0; other < kCells; ++other)
      if (stale(other)) keepOnlyNoted(state.cube, other, static_cast<DigitMask>(~digitBit(digit)), log);
    log.notePlacement(cell, digit);
    log.end();
  }
}

template <int k>
void naked(SolverState& state, DeductionLog& log) {
  NakedSubsetSweep(state, k, log);
}
template <int k>
void hidden(SolverState& state, DeductionLog& log) {
  HiddenSubsetSweep(state, k, log);
}
template <int k>
void fish(SolverState& state, DeductionLog& log) {
  FishSweep(state, k, log);
}
void hiddenSingles(SolverState& state, DeductionLog& log) { HiddenSingleSweep(state, log); }
void pointing(SolverState& state, DeductionLog& log) { PointingSweep(state, log); }
void claiming(SolverState& state, DeductionLog& log) { ClaimingSweep(state, log); }
void xWing(SolverState& state, DeductionLog& log) { XWingSweep(state, log); }

// A technique of the fourteen as a hint tries it, named as the README's list of the order names it.
struct StepTechnique {
  std::string_view name;
  void (*run)(SolverState& state, DeductionLog& log);
};

// In the order of difficulty; the killer tier (KillerTier.h) follows in its own order.
constexpr std::array<StepTechnique, 18> kStepTechniques{{
    {"placed digit still in notes", placedDigitsInNotes},
    {"hidden single", bothOrientations<hiddenSingles>},
    {"naked single", nakedSingles},
    {"cage combinations", cageCombinations},
    {"innies and outies of one cell", innieOutie<Switch::io>},
    {"pointing", bothOrientations<pointing>},
    {"claiming", bothOrientations<claiming>},
    {"cage confinement", cageConfinement},
    {"innies and outies of two to eight cells", innieOutie<Switch::ic>},
    {"naked pair", bothOrientations<naked<2>>},
    {"hidden pair", bothOrientations<hidden<2>>},
    {"naked triple", bothOrientations<naked<3>>},
    {"hidden triple", bothOrientations<hidden<3>>},
    {"X-wing", bothOrientations<xWing>},
    {"naked quad", bothOrientations<naked<4>>},
    {"hidden quad", bothOrientations<hidden<4>>},
    {"swordfish", bothOrientations<fish<3>>},
    {"jellyfish", bothOrientations<fish<4>>},
}};

bool allPlaced(const SolverState& state) {
  for (std::uint8_t digit : state.cube.placedCells())
    if (digit == 0) return false;
  return true;
}

// The first record of one technique run on a copy of the position, every switch on.
template <typename Run>
std::optional<DeductionRecord> firstRecord(const SolverState& state, Run run) {
  SolverState trial = state;
  trial.switches.setAll(true);
  DeductionLog log(trial);
  log.startPass(1);
  run(trial, log);
  if (log.records().empty()) return std::nullopt;
  return log.records().front();
}

// The tier's techniques in its own order, forcing only with all the logic; none on a board that already has
// a contradiction, where the tier has nothing to work from.
std::optional<DeductionRecord> tierStep(const SolverState& state, Logic logic) {
  if (logic == Logic::Panel || hasContradiction(state)) return std::nullopt;
  for (const TierStep<DeductionLog>& tier : kKillerTier<DeductionLog>) {
    if (tier.technique == Technique::Forcing && logic != Logic::All) continue;
    if (std::optional<DeductionRecord> step = firstRecord(state, tier.run)) return step;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DeductionRecord> nextStep(const SolverState& state, Logic logic) {
  if (allPlaced(state)) return std::nullopt;
  for (const StepTechnique& technique : kStepTechniques)
    if (std::optional<DeductionRecord> step = firstRecord(state, technique.run)) return step;
  return tierStep(state, logic);
}

void applyStep(SolverState& state, const DeductionRecord& step) {
  for (const CellDigits& entry : step.removed)
    state.cube.openCells()[entry.cell] &= static_cast<DigitMask>(~entry.digits);
  if (step.placed) placeDigit(state, step.placed->cell / kSide, step.placed->cell % kSide, step.placed->digit);
  state.candidateTotal = countCandidates(state);
}

}  // namespace ks
