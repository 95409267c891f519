/*
 * Finds one next deduction for a board and can carry it out. nextStep walks a table of techniques,
 * runs each on a fresh copy of the state with a log, and returns the first record of the first
 * technique that logs one, so the caller's state stays as it was. applyStep then replays such a
 * record on a state of the caller's choice. Small wrappers give the techniques one signature,
 * setting switches or turning the board where a sweep needs it.
 */
#include "solve/NextStep.h"

#include <array>

#include "core/BoxWalks.h"
#include "deductions/CageCombinations.h"
#include "deductions/InnieOutie.h"
#include "deductions/QuarterTurn.h"
#include "deductions/Singles.h"
#include "linebox/BoxLineInteractions.h"
#include "linebox/FishPatterns.h"
#include "subsets/HiddenSubsets.h"
#include "subsets/NakedSubsets.h"

namespace ks {

namespace {

using Sweep = void (*)(SolverState&, DeductionLog&);

// Column techniques reach the rows on the board turned a quarter turn, as in a pass.
template <Sweep sweep>
void bothOrientations(SolverState& state, DeductionLog& log) {
  sweep(state, log);
  // The second sweep works on what the first one left, and the turn back restores the stored
  // layout for whatever reads the state next.
  turnBoard(state);
  sweep(state, log);
  turnBoardBack(state);
}

void withOnly(SolverState& state, std::initializer_list<Switch> on) {
  state.switches.setAll(false);
  for (Switch s : on) state.switches.set(s, true);
}

void cageCombinations(SolverState& state, DeductionLog& log) {
  // With every switch off the sweep leaves out cage confinement, which is a step of its own
  // further down the table.
  withOnly(state, {});
  CageCombinationSweepReporting(state, log);
}

void cageConfinement(SolverState& state, DeductionLog& log) {
  withOnly(state, {Switch::cc});
  CageCombinationSweepReporting(state, log);
}

template <Switch groups>
void innieOutie(SolverState& state, DeductionLog& log) {
  // The same condition as in a pass: without a complete cage layout this step finds nothing.
  if (!state.cageLayoutComplete) return;
  withOnly(state, {groups});
  InnieOutieSweepReporting(state, log);
}

void nakedSingles(SolverState& state, DeductionLog& log) { NakedSingleSweepReporting(state, log); }

// The peers of a cell: its column, row, box and cage, the cell itself left out.
bool arePeers(const SolverState& state, int a, int b) {
  // An index is column * 9 + row, so cell 23 is column 2, row 5.
  const int ca = a / kSide, ra = a % kSide, cb = b / kSide, rb = b % kSide;
  const int cage = state.cageMap.cells()[static_cast<std::size_t>(a)];
  // Cage 0 means no cage, so two cells without a cage are not peers on that account.
  return a != b && (ca == cb || ra == rb || ReadingBoxes::boxOf(ca, ra) == ReadingBoxes::boxOf(cb, rb) ||
                    (cage != 0 && state.cageMap.cells()[static_cast<std::size_t>(b)] == cage));
}

// A digit placed by the user while peers still have it in their notes: the placement has not yet taken the
// digit from them, which is what placing a naked single does. The solver's own placements always have.
void placedDigitsInNotes(SolverState& state, DeductionLog& log) {
  for (int cell = 0; cell < kCells; ++cell) {
    const int digit = state.cube.placedCells()[static_cast<std::size_t>(cell)];
    if (digit == 0) continue;
    // Placed peers are left out: only the notes of unsolved cells can be stale.
    const auto stale = [&](int other) {
      return arePeers(state, cell, other) && state.cube.placedCells()[static_cast<std::size_t>(other)] == 0 &&
             (state.cube.openCells()[static_cast<std::size_t>(other)] & digitBit(digit)) != 0;
    };
    // Looks before opening a record, so a placed digit whose peers are already clear adds nothing
    // to the log.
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

// The size is a template argument because the table holds plain function pointers, which cannot
// carry it.
template <int k>
void naked(SolverState& state, DeductionLog& log) {
  NakedSubsetSweepReporting(state, k, log);
}
template <int k>
void hidden(SolverState& state, DeductionLog& log) {
  HiddenSubsetSweepReporting(state, k, log);
}
template <int k>
void fish(SolverState& state, DeductionLog& log) {
  FishSweepReporting(state, k, log);
}
void hiddenSingles(SolverState& state, DeductionLog& log) { HiddenSingleSweepReporting(state, log); }
void pointing(SolverState& state, DeductionLog& log) { PointingSweepReporting(state, log); }
void claiming(SolverState& state, DeductionLog& log) { ClaimingSweepReporting(state, log); }
void xWing(SolverState& state, DeductionLog& log) { XWingSweepReporting(state, log); }

// The order decides which step is offered, since nextStep stops at the first entry that logs
// something. It differs from a pass: hidden singles come before naked ones here, and each
// technique is tried in both orientations before the next.
constexpr std::array<StepTechnique, 18> kStepTechniques{{
    {"placed digit still in notes", Logic::Panel, placedDigitsInNotes},
    {"hidden single", Logic::Panel, bothOrientations<hiddenSingles>},
    {"naked single", Logic::Panel, nakedSingles},
    {"cage combinations", Logic::Panel, cageCombinations},
    {"innies and outies of one cell", Logic::Panel, innieOutie<Switch::io>},
    {"pointing", Logic::Panel, bothOrientations<pointing>},
    {"claiming", Logic::Panel, bothOrientations<claiming>},
    {"cage confinement", Logic::Panel, cageConfinement},
    {"innies and outies of two to eight cells", Logic::Panel, innieOutie<Switch::ic>},
    {"naked pair", Logic::Panel, bothOrientations<naked<2>>},
    {"hidden pair", Logic::Panel, bothOrientations<hidden<2>>},
    {"naked triple", Logic::Panel, bothOrientations<naked<3>>},
    {"hidden triple", Logic::Panel, bothOrientations<hidden<3>>},
    {"X-wing", Logic::Panel, bothOrientations<xWing>},
    {"naked quad", Logic::Panel, bothOrientations<naked<4>>},
    {"hidden quad", Logic::Panel, bothOrientations<hidden<4>>},
    {"swordfish", Logic::Panel, bothOrientations<fish<3>>},
    {"jellyfish", Logic::Panel, bothOrientations<fish<4>>},
}};

bool allPlaced(const SolverState& state) {
  for (std::uint8_t digit : state.cube.placedCells())
    if (digit == 0) return false;
  return true;
}

}  // namespace

std::span<const StepTechnique> stepTechniques() { return kStepTechniques; }

std::optional<DeductionRecord> nextStep(const SolverState& state, Logic logic) {
  // Only placed digits count, so a full board has no next step even when it holds a contradiction.
  if (allPlaced(state)) return std::nullopt;
  for (const StepTechnique& technique : kStepTechniques) {
    // Relies on the enum running from least to most logic; an entry marked Panel is tried at every
    // level.
    if (static_cast<int>(technique.logic) > static_cast<int>(logic)) continue;
    // A sweep makes all its removals, not just the first, so each technique gets its own copy and
    // starts from the board as given.
    SolverState trial = state;
    // The caller's switch settings do not limit the search; wrappers that need fewer switches turn
    // the others off themselves.
    trial.switches.setAll(true);
    DeductionLog log(trial);
    log.startPass(1);
    technique.run(trial, log);
    // Later records may rest on removals made by earlier ones; the first one holds for the given
    // board by itself.
    if (!log.records().empty()) return log.records().front();
  }
  return std::nullopt;
}

void applyStep(SolverState& state, const DeductionRecord& step) {
  // Clears just the recorded digits: a cell open for 1, 3 and 5 (0x2A) that loses 3 and 5 (0x28)
  // keeps 1 (0x02).
  for (const CellDigits& entry : step.removed)
    state.cube.openCells()[entry.cell] &= static_cast<DigitMask>(~entry.digits);
  if (step.placed) placeDigit(state, step.placed->cell / kSide, step.placed->cell % kSide, step.placed->digit);
  // Counted last, so that the total covers both the removals and the placement.
  state.candidateTotal = countCandidates(state);
}

}  // namespace ks
