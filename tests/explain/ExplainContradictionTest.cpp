// An explained solve that reaches a contradiction: the records stop at the first one, so none of them reasons
// on a board without solution (those are the records with empty cell lists), and the contradiction names the
// first cell or digit that lost its last place and the deduction that took it.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "explain/ExplanationText.h"
#include "explain/SolveExplanation.h"
#include "formats/PuzzleFileReader.h"
#include "io/PuzzleLoader.h"

namespace ks {
namespace {

// The sample with the sum of one cage one higher: a typing mistake that leaves no solution.
std::string mistypedSample(int cage) {
  std::ifstream in(KS_SOURCE_DIR "/puzzles/sample.txt", std::ios::binary);
  std::string line, text;
  for (int number = 1; std::getline(in, line); ++number) {
    if (number == 9 + cage) line = std::to_string(std::stoi(line) + 1) + "\r";
    text += line + "\n";
  }
  return text;
}

void apply(SolverState& board, const DeductionRecord& record) {
  for (const CellDigits& entry : record.removed)
    board.cube.openCells()[entry.cell] &= static_cast<DigitMask>(~entry.digits);
  if (record.placed) board.cube.placedCells()[record.placed->cell] = record.placed->digit;
}

TEST(ExplainContradiction, RecordsStopAtTheFirstContradictionAndNameIt) {
  for (int cage = 1; cage <= 27; ++cage) {
    SCOPED_TRACE("cage " + std::to_string(cage));
    const LoadResult loaded = parsePuzzle(mistypedSample(cage));
    ASSERT_FALSE(!loaded.ok());
    SolverState state;
    setPuzzle(state, loaded.value());
    const SolveExplanation explanation = explainSolve(state, 1);
    ASSERT_TRUE(explanation.contradiction.has_value());
    ASSERT_TRUE(explanation.lastRecord.has_value());
    EXPECT_EQ(*explanation.lastRecord + 1, explanation.records.size());
    for (const DeductionRecord& record : explanation.records) EXPECT_FALSE(record.cells.empty()) << recordText(record);
    EXPECT_EQ(explanationText(explanation, std::nullopt).find("()"), std::string::npos);

    // Replayed, the board has no contradiction before the last record and the one named after it.
    SolverState board = state;
    resetCandidates(board);
    for (std::size_t i = 0; i + 1 < explanation.records.size(); ++i) {
      apply(board, explanation.records[i]);
      ASSERT_FALSE(findContradiction(board).has_value()) << "already after record " << i;
    }
    apply(board, explanation.records.back());
    const std::optional<Contradiction> first = findContradiction(board);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->cell, explanation.contradiction->cell);
    EXPECT_EQ(first->digit, explanation.contradiction->digit);
    EXPECT_EQ(first->unit, explanation.contradiction->unit);
  }
}

// A solve without a contradiction keeps every record, as before.
TEST(ExplainContradiction, SolvedSampleKeepsEveryRecord) {
  const LoadResult loaded = loadPuzzle(KS_SOURCE_DIR "/puzzles/sample.txt");
  SolverState state;
  setPuzzle(state, loaded.value());
  const SolveExplanation explanation = explainSolve(state, 1);
  EXPECT_FALSE(explanation.contradiction.has_value());
  EXPECT_EQ(explanation.unlisted, 0u);
  EXPECT_EQ(explanationText(explanation, std::nullopt).find("not listed"), std::string::npos);
}

}  // namespace
}  // namespace ks
