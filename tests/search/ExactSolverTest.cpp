// The exact solver against the independent counter of the tests, against the known solutions of the sample
// and hard puzzles, and under its limits.
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "search/ExactSolver.h"
#include "support/KillerSolutionCount.h"
#include "support/RandomPuzzle.h"
#include "support/SolvesPuzzle.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

std::filesystem::path puzzleFolder() { return std::filesystem::path(KS_SOURCE_DIR) / "puzzles"; }

Puzzle loadOrFail(const std::filesystem::path& file) {
  LoadResult loaded = loadPuzzle(file.string());
  EXPECT_TRUE(loaded.ok()) << file;
  return loaded.ok() ? loaded.value() : Puzzle{};
}

// The .sol beside a puzzle: 81 digits in reading order.
SolvedGrid knownSolution(const std::filesystem::path& puzzleFile) {
  std::filesystem::path file = puzzleFile;
  std::ifstream in(file.replace_extension(".sol"));
  std::string digits;
  in >> digits;
  SolvedGrid grid{};
  EXPECT_EQ(digits.size(), 81u) << file;
  for (int i = 0; i < kCells && i < static_cast<int>(digits.size()); ++i)
    grid[cellIndex(i % kSide, i / kSide)] = static_cast<std::uint8_t>(digits[static_cast<std::size_t>(i)] - '0');
  return grid;
}

// A found solution must be a sudoku that meets every cage sum without a repeated digit in a cage.
void expectSolves(const SolvedGrid& grid, const Puzzle& puzzle) {
  EXPECT_TRUE(test::solvesPuzzle(grid, puzzle)) << "the grid breaks a house or a cage";
}

test::KillerCages cagesFor(const Puzzle& puzzle) {
  test::KillerCages cages;
  for (int cell = 0; cell < kCells; ++cell) cages.cageOf[cell] = puzzle.cageMap.cells()[cell];
  cages.sums.assign(puzzle.cageSums.begin(), puzzle.cageSums.begin() + puzzle.cageCount + 1);
  return cages;
}

// Random puzzles, some changed so that they have no solution (a sum moved) or many (cages dropped, which
// leaves plain sudoku cells): the two solvers must agree on the count up to two, and every solution found
// must be one.
TEST(ExactSolver, AgreesWithTheIndependentCounter) {
  std::mt19937 rng(1212);
  std::array<int, 3> seen{};
  for (int round = 0; round < 300; ++round) {
    test::RandomPuzzle made = test::makeRandomPuzzle(rng, 2 + round % 7);
    Puzzle puzzle = puzzleOf(made.state);
    if (round % 3 == 1) {
      puzzle.cageSums[1 + static_cast<int>(rng() % static_cast<unsigned>(puzzle.cageCount))] += (rng() & 1u) ? 1 : -1;
    } else if (round % 3 == 2) {
      for (auto& cage : puzzle.cageMap.cells())
        if (cage % 4 == static_cast<int>(round % 4)) cage = 0;
    }
    const test::SolutionCount expected = test::countKillerSolutions(cagesFor(puzzle), 2, 200000);
    if (expected.gaveUp) continue;
    const SearchResult result = searchSolutions(puzzle);
    ASSERT_EQ(result.end, SearchEnd::Complete) << "round " << round;
    ASSERT_EQ(result.count, expected.count) << "round " << round;
    for (int k = 0; k < result.count; ++k) expectSolves(result.solutions[static_cast<std::size_t>(k)], puzzle);
    if (result.count == 2) {
      EXPECT_NE(result.solutions[0], result.solutions[1]) << "round " << round;
    }
    ++seen[static_cast<std::size_t>(result.count)];
  }
  // The mix of puzzles is what makes the comparison worth anything.
  EXPECT_GT(seen[0], 10);
  EXPECT_GT(seen[1], 10);
  EXPECT_GT(seen[2], 10);
}

// Givens aside, every cage of five cells or more: the puzzles whose cages the solver guesses by their digit
// sets.
bool onlyLargeCages(const Puzzle& puzzle) {
  std::array<int, 256> size{};
  for (std::uint8_t cage : puzzle.cageMap.cells()) ++size[cage];
  for (int cage = 1; cage <= puzzle.cageCount; ++cage)
    if (size[static_cast<std::size_t>(cage)] > 1 && size[static_cast<std::size_t>(cage)] < 5) return false;
  return true;
}

// A cell of `made` taken out of its cage as a given (a cage of its own), when the cage keeps five cells.
void makeGiven(Puzzle& puzzle, const test::RandomPuzzle& made, int cell) {
  std::uint8_t& cage = puzzle.cageMap.cells()[static_cast<std::size_t>(cell)];
  int size = 0;
  for (std::uint8_t other : puzzle.cageMap.cells()) size += other == cage ? 1 : 0;
  if (cage == 0 || size <= 5) return;
  const int digit = made.solution[static_cast<std::size_t>(cell)];
  puzzle.cageSums[cage] -= digit;
  cage = static_cast<std::uint8_t>(++puzzle.cageCount);
  puzzle.cageSums[cage] = digit;
}

// There the sets of a cage are tried one after another and must cover every solution once: random puzzles of
// large cages, with givens and some with a sum moved, counted in full against the independent counter.
TEST(ExactSolver, CountsEverySolutionOfPuzzlesOfLargeCagesOnce) {
  constexpr int kLimit = 100;
  std::mt19937 rng(512);
  std::array<int, 3> seen{};  // no solution, fewer than the limit, the limit
  for (int round = 0; round < 150; ++round) {
    const test::RandomPuzzle made = test::makeLargeCagePuzzle(rng, 5);
    Puzzle puzzle = puzzleOf(made.state);
    if (!onlyLargeCages(puzzle)) continue;
    for (int tries = 0; tries < round % 40; ++tries) makeGiven(puzzle, made, static_cast<int>(rng() % kCells));
    if (round % 4 == 1)
      puzzle.cageSums[1 + static_cast<int>(rng() % static_cast<unsigned>(puzzle.cageCount))] += (rng() & 1u) ? 1 : -1;
    const test::SolutionCount expected = test::countKillerSolutions(cagesFor(puzzle), kLimit, 1000000);
    if (expected.gaveUp) continue;
    SearchLimits limits;
    limits.solutionLimit = kLimit;
    const SearchResult result = searchSolutions(puzzle, limits);
    ASSERT_EQ(result.end, SearchEnd::Complete) << "round " << round;
    ASSERT_EQ(result.count, expected.count) << "round " << round;
    for (int k = 0; k < std::min(result.count, 2); ++k)
      expectSolves(result.solutions[static_cast<std::size_t>(k)], puzzle);
    if (result.count >= 2) {
      EXPECT_NE(result.solutions[0], result.solutions[1]) << "round " << round;
    }
    ++seen[static_cast<std::size_t>(result.count == 0 ? 0 : result.count < kLimit ? 1 : 2)];
  }
  // Counts below the limit are what would show a solution counted twice.
  EXPECT_GE(seen[0], 10);
  EXPECT_GE(seen[1], 30);
  EXPECT_GE(seen[2], 10);
}

// Every sample puzzle and the hard ones kept for the tests: one solution, the known one.
TEST(ExactSolver, FindsTheKnownSolutionOfEverySampleAndHardPuzzle) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(puzzleFolder()))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  // k-34 (sixteen 5-cell cages around one 1-cell cage) takes the solver far longer than a test may; the
  // benchmark runs it.
  for (const char* name : {"k-01.txt", "k-09.txt", "k-22.txt", "k-48.txt"})
    files.push_back(puzzleFolder() / "hard" / name);
  ASSERT_GE(files.size(), 9u);
  for (const auto& file : files) {
    const Puzzle puzzle = loadOrFail(file);
    const SearchResult result = searchSolutions(puzzle);
    EXPECT_EQ(result.end, SearchEnd::Complete) << file;
    EXPECT_EQ(result.count, 1) << file;
    EXPECT_EQ(result.solutions[0], knownSolution(file)) << file;
  }
}

// One sum raised and another lowered by the same amount keeps the total at 405, yet the sample is no longer
// unique-with-that-solution; one sum raised alone leaves no solution at all.
TEST(ExactSolver, ChangingOneCageSumChangesTheVerdict) {
  const std::filesystem::path file = puzzleFolder() / "sample.txt";
  const Puzzle original = loadOrFail(file);
  const SolvedGrid solution = knownSolution(file);
  for (int cage = 1; cage <= original.cageCount; ++cage) {
    Puzzle changed = original;
    changed.cageSums[cage] += 1;
    const SearchResult result = searchSolutions(changed);
    EXPECT_EQ(result.end, SearchEnd::Complete);
    EXPECT_EQ(result.count, 0) << "cage " << cage;
  }
  Puzzle moved = original;
  moved.cageSums[1] += 1;
  moved.cageSums[2] -= 1;
  const SearchResult result = searchSolutions(moved);
  EXPECT_TRUE(result.count != 1 || result.solutions[0] != solution);
}

TEST(ExactSolver, NodeBudgetAndDeadlineStopCleanly) {
  const Puzzle puzzle = loadOrFail(puzzleFolder() / "hard" / "k-34.txt");
  for (long long budget : {1LL, 7LL, 300LL}) {
    SearchLimits limits;
    limits.nodeBudget = budget;
    const SearchResult result = searchSolutions(puzzle, limits);
    EXPECT_EQ(result.end, SearchEnd::OutOfNodes);
    EXPECT_EQ(result.nodes, budget);
    EXPECT_EQ(result.count, 0);
  }
  SearchLimits past;
  past.deadline = std::chrono::steady_clock::now();
  const SearchResult stopped = searchSolutions(puzzle, past);
  EXPECT_EQ(stopped.end, SearchEnd::OutOfTime);
  // Stopping leaves nothing behind that a later search could trip over.
  const std::filesystem::path file = puzzleFolder() / "hard" / "k-01.txt";
  const SearchResult after = searchSolutions(loadOrFail(file));
  EXPECT_EQ(after.count, 1);
  EXPECT_EQ(after.solutions[0], knownSolution(file));
}

TEST(ExactSolver, CellsInNoCageArePlainSudokuAndOneCellCagesAreGivens) {
  const std::filesystem::path file = puzzleFolder() / "sample.txt";
  const SolvedGrid solution = knownSolution(file);
  Puzzle empty;  // no cages at all: a blank sudoku, many solutions
  SearchResult result = searchSolutions(empty);
  ASSERT_EQ(result.count, 2);
  expectSolves(result.solutions[0], empty);
  expectSolves(result.solutions[1], empty);

  // The digits of the solution as givens in every cell but the last two columns' top rows: unique again.
  Puzzle givens;
  for (int cell = 0; cell < kCells; ++cell) {
    if (cell / kSide < 8 || cell % kSide > 2) {
      ++givens.cageCount;
      givens.cageMap.cells()[cell] = static_cast<std::uint8_t>(givens.cageCount);
      givens.cageSums[givens.cageCount] = solution[cell];
    }
  }
  result = searchSolutions(givens);
  EXPECT_EQ(result.count, 1);
  EXPECT_EQ(result.solutions[0], solution);
}

TEST(ExactSolver, ImpossibleCagesHaveNoSolution) {
  Puzzle tenCells;  // ten cells cannot hold distinct digits
  tenCells.cageCount = 1;
  for (int column = 0; column < kSide; ++column) tenCells.cageMap.set(column, 0, 1);
  tenCells.cageMap.set(0, 1, 1);
  tenCells.cageSums[1] = 50;
  EXPECT_EQ(searchSolutions(tenCells).count, 0);
  Puzzle wholeRow;  // a cage that is a whole row makes 45, never 44
  wholeRow.cageCount = 1;
  for (int column = 0; column < kSide; ++column) wholeRow.cageMap.set(column, 0, 1);
  wholeRow.cageSums[1] = 44;
  EXPECT_EQ(searchSolutions(wholeRow).count, 0);
  wholeRow.cageSums[1] = 45;
  EXPECT_EQ(searchSolutions(wholeRow).count, 2);
  Puzzle badSum;  // two cells cannot make 2
  badSum.cageCount = 1;
  badSum.cageMap.set(0, 0, 1);
  badSum.cageMap.set(1, 0, 1);
  badSum.cageSums[1] = 2;
  EXPECT_EQ(searchSolutions(badSum).count, 0);
}

}  // namespace
}  // namespace ks
