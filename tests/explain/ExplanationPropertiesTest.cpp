// What each record claims holds on the board as it stood when the record was made. The board of that moment
// is rebuilt by replaying the records before it, which the replay test shows to be exact.
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/DeductionLog.h"
#include "deductions/QuarterTurn.h"
#include "explain/ExplanationText.h"
#include "explain/SolveExplanation.h"
#include "linebox/BoxLineInteractions.h"
#include "solve/SolveWithSwitches.h"
#include "subsets/NakedSubsets.h"
#include "support/RandomPuzzle.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

bool listed(const std::vector<std::uint8_t>& cells, int cell) {
  for (int c : cells)
    if (c == cell) return true;
  return false;
}

// Checks one record against the board before it; returns what is wrong, or nothing.
std::string recordProblem(const DeductionRecord& r, const std::array<DigitMask, kCells>& open,
                          const TechniqueSwitches& switches) {
  if (r.guard ? !switches.isOn(*r.guard) : r.guard != guardOf(r.technique, r.size)) return "switched off";
  for (const CellDigits& entry : r.removed)
    if ((open[entry.cell] & entry.digits) != entry.digits) return "lists a flag that was not open";
  if (r.placed && (open[r.placed->cell] & digitBit(r.placed->digit)) == 0) return "places a digit that was gone";
  switch (r.technique) {
    case Technique::NakedSubset: {
      DigitMask held = 0;
      for (int cell : r.cells) held |= open[cell];
      if (held != r.digits || digitCount(r.digits) != r.size || static_cast<int>(r.cells.size()) != r.size)
        return "naked subset cells do not hold exactly its digits";
      for (const CellDigits& entry : r.removed)
        if (!unitHoldsCell(r.unit, entry.cell) || listed(r.cells, entry.cell)) return "naked subset removes outside";
      break;
    }
    case Technique::HiddenSubset:
      for (const CellDigits& entry : r.removed)
        if (!unitHoldsCell(r.unit, entry.cell) || !listed(r.cells, entry.cell)) return "hidden subset removes outside";
      break;
    case Technique::HiddenSingle: {
      int places = 0;
      for (int cell = 0; cell < kCells; ++cell)
        if (unitHoldsCell(r.unit, cell) && (open[cell] & r.digits) != 0) ++places;
      if (places != 1 || !r.placed || !unitHoldsCell(r.unit, r.placed->cell)) return "hidden single had other places";
      break;
    }
    case Technique::Pointing:
    case Technique::Claiming:
      for (const CellDigits& entry : r.removed)
        if (!unitHoldsCell(r.target, entry.cell) || unitHoldsCell(r.unit, entry.cell))
          return "box/line removes outside";
      break;
    default: break;
  }
  return {};
}

TEST(ExplanationProperties, EveryRecordHoldsOnTheBoardOfItsMoment) {
  std::mt19937 rng(23);
  int checked = 0;
  for (int round = 0; round < 150; ++round) {
    auto puzzle = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, 1 + static_cast<int>(rng() % 8)));
    SolverState& state = puzzle->state;
    for (const SwitchInfo& info : kSwitchTable) state.switches.set(info.id, rng() % 3 != 0);
    const SolveExplanation explanation = explainSolve(state, 1);
    std::array<DigitMask, kCells> open;
    open.fill(kAllDigits);
    for (const DeductionRecord& record : explanation.records) {
      ASSERT_EQ(recordProblem(record, open, state.switches), "") << "round " << round << ": " << recordText(record);
      for (const CellDigits& entry : record.removed) open[entry.cell] &= static_cast<DigitMask>(~entry.digits);
      ++checked;
    }
    solveWithSwitches(state, switchSetOf(state.switches));
    ASSERT_EQ(open, state.cube.openCells()) << "round " << round << ": the records do not add up to the solve";
  }
  EXPECT_GT(checked, 1000);
}

TEST(ExplanationProperties, AContradictionNamesWhereAndTheRecordThatTookTheLast) {
  // Cage 1 is two cells with sum 18: no two different digits make it, so both cells lose everything at once.
  SolverState state = test::makeState(
      {"010100000000000000", "000000000000000000", "000000000000000000", "000000000000000000", "000000000000000000",
       "000000000000000000", "000000000000000000", "000000000000000000", "000000000000000000"},
      {18});
  const SolveExplanation explanation = explainSolve(state, 1);
  ASSERT_TRUE(explanation.contradiction);
  EXPECT_EQ(explanation.contradiction->cell, cellIndex(0, 0));
  ASSERT_TRUE(explanation.lastRecord);
  const DeductionRecord& last = explanation.records[*explanation.lastRecord];
  EXPECT_EQ(last.technique, Technique::Cage);
  EXPECT_EQ(recordText(last), "pass 1  cage 1 (r1c1 r1c2, sum 18): no combination: r1c1 -123456789  r1c2 -123456789");
}

// On the turned board a row of the puzzle is a column; the records must still name the puzzle's row.
TEST(ExplanationProperties, RecordsMadeOnTheTurnedBoardNameTheCellsOfTheStoredBoard) {
  SolverState state = test::openState();
  test::setCells(state, "r4c2=37 r4c6=37");  // r4c2 and r4c6 hold the pair 3,7
  turnBoard(state);
  DeductionLog log(state);
  NakedSubsetSweep(state, 2, log);
  turnBoard(state);
  turnBoard(state);
  turnBoard(state);
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(recordText(log.records()[0]),
            "pass 0  naked pair 3,7 in row 4 (r4c2 r4c6): r4c1 -37  r4c3 -37  r4c4 -37  r4c5 -37  r4c7 -37  r4c8 -37  "
            "r4c9 -37");
  EXPECT_EQ(test::digitsOf(state, 0, 3), "1245689");
}

TEST(ExplanationProperties, ClaimingOnTheTurnedBoardNamesTheStoredRowAndBox) {
  SolverState state = test::openState();
  // Row 2 has 6 open only in columns 7 and 8, so 6 leaves the rest of box 3.
  test::setCells(state,
                 "r2c1=12345789 r2c2=12345789 r2c3=12345789 r2c4=12345789 r2c5=12345789 r2c6=12345789 "
                 "r2c9=12345789");
  turnBoard(state);
  DeductionLog log(state);
  ClaimingSweep(state, log);
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(
      recordText(log.records()[0]),
      "pass 0  claiming 6 in row 2 (r2c7 r2c8) inside box 3: r3c7 -6  r3c8 -6  r3c9 -6  r1c7 -6  r1c8 -6  r1c9 -6")
      << "cells in the order they lost the digit, which on the turned board is row 3 first";
}

}  // namespace
}  // namespace ks
