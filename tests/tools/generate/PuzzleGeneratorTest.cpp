// Generated puzzles, each checked without trusting the generator: one solution (the exact solver, and for a
// sample the independent counter of the tests), a sound layout of the shape asked for, and the target met
// when the puzzle is solved again, the way `grade` solves it. Puzzle K of seed S is one puzzle whoever makes
// it: a fresh generator, one that made others first, any number of threads, any --start.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "search/LayoutCheck.h"
#include "solve/Grading.h"
#include "support/KillerSolutionCount.h"
#include "support/SolvesPuzzle.h"
#include "tools/generate/GenerateRequestParse.h"
#include "tools/generate/GenerateRun.h"
#include "tools/solve/SolveReport.h"

namespace ks {
namespace {

struct Case {
  const char* name;
  Target target;
  GenerateShape shape;
};

Target levelTarget(Level level) { return Target{Target::Kind::Level, level, Switch::b1, 0}; }
Target needsTarget(Switch s) { return Target{Target::Kind::Needs, Level::Easy, s, 0}; }
Target tierNeedsTarget(Technique t, Logic logic) {
  Target target{Target::Kind::TierNeeds, Level::Easy, Switch::b1, 0};
  target.tierNeeds = t;
  target.logic = logic;
  return target;
}
Target extremeTarget(Logic logic) {
  Target target = levelTarget(Level::Extreme);
  target.logic = logic;
  return target;
}
Target switchesTarget(SwitchSet set) { return Target{Target::Kind::Switches, Level::Easy, Switch::b1, set}; }
GenerateShape shape(int minCages, int maxCages, int givens = 0, Symmetry symmetry = Symmetry::None) {
  GenerateShape s;
  s.minCages = minCages;
  s.maxCages = maxCages;
  s.givens = givens;
  s.symmetry = symmetry;
  return s;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all{
      {"unique", Target{}, shape(16, 24)},
      {"medium", levelTarget(Level::Medium), shape(18, 26)},
      {"hard", levelTarget(Level::Hard), shape(18, 26)},
      {"expert", levelTarget(Level::Expert), shape(18, 26)},
      {"needs-ic", needsTarget(Switch::ic), shape(18, 26)},
      {"switches-ic", switchesTarget(switchBit(Switch::ic)), shape(18, 26)},
      {"three-givens", levelTarget(Level::Medium), shape(18, 28, 3)},
      {"rotate", Target{}, shape(18, 28, 0, Symmetry::Rotate)},
      {"mirror", levelTarget(Level::Hard), shape(18, 30, 0, Symmetry::Mirror)},
      {"easy", levelTarget(Level::Easy), defaultShape(levelTarget(Level::Easy))},
  };
  return all;
}

// A puzzle is the same whatever the machine's speed, as long as its making does not give up on time; so the
// tests allow far more than the default (a sanitizer build on a busy machine is many times slower) and only a
// real hang runs into it.
constexpr double kTestTimeoutSeconds = 1200;

GeneratedPuzzle makeOne(const Case& c, std::uint64_t seed, std::uint64_t index) {
  GenerateRequest request{c.target, c.shape, kTestTimeoutSeconds};
  GenerateOutcome outcome = PuzzleGenerator(request).make(seed, index);
  EXPECT_TRUE(outcome.ok()) << c.name << " gave up";
  return outcome ? outcome.value() : GeneratedPuzzle{};
}

// Solved again the way `solve` solves it, not by the generator's own check.
bool solvedBy(const Puzzle& puzzle, const SolveSpec& solve) {
  return solveAndReport(puzzle, solve.logic, solve.switches, solve.tierLeftOut).solved;
}
bool solvedBy(const Puzzle& puzzle, SwitchSet set) { return solvedBy(puzzle, SolveSpec{Logic::Panel, set}); }

// The grade of the puzzle, searched the way `grade` searches it.
GradeResult gradeOf(const Puzzle& puzzle) {
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  GradingSearch search;
  while (!search.finished()) {
    std::vector<SolveOutcome> outcomes;
    for (SwitchSet set : search.round()) outcomes.push_back(solveWithSwitches(*state, set));
    search.record(outcomes);
  }
  return search.result();
}

void expectTargetMet(const Target& target, const Puzzle& puzzle) {
  switch (target.kind) {
    case Target::Kind::Unique: break;
    case Target::Kind::Level:
      EXPECT_TRUE(solvedBy(puzzle, levelSolve(target.level, target.logic)));
      if (target.level != Level::Easy) {
        EXPECT_FALSE(
            solvedBy(puzzle, levelSolve(static_cast<Level>(static_cast<int>(target.level) - 1), target.logic)));
      }
      break;
    case Target::Kind::TierNeeds:
      EXPECT_TRUE(solvedBy(puzzle, SolveSpec{target.logic, kAllSwitches}));
      EXPECT_FALSE(solvedBy(puzzle, SolveSpec{target.logic, kAllSwitches, tierBit(target.tierNeeds)}));
      break;
    case Target::Kind::Needs:
      EXPECT_TRUE(solvedBy(puzzle, kAllSwitches));
      EXPECT_FALSE(solvedBy(puzzle, kAllSwitches & ~switchBit(target.needs)));
      break;
    case Target::Kind::Switches: {
      const GradeResult grade = gradeOf(puzzle);
      ASSERT_TRUE(grade.minSwitches.has_value());
      EXPECT_EQ(*grade.minSwitches, switchCount(target.switches));
      EXPECT_NE(std::find(grade.sets.begin(), grade.sets.end(), target.switches), grade.sets.end());
      break;
    }
  }
}

void expectShape(const GenerateShape& shape, const Puzzle& puzzle) {
  EXPECT_GE(puzzle.cageCount, shape.minCages);
  EXPECT_LE(puzzle.cageCount, shape.maxCages);
  std::vector<int> cells(static_cast<std::size_t>(puzzle.cageCount) + 1);
  for (std::uint8_t cage : puzzle.cageMap.cells()) ++cells[cage];
  EXPECT_EQ(cells[0], 0) << "every cell is in a cage";
  EXPECT_EQ(std::count(cells.begin() + 1, cells.end(), 1), shape.givens);
  EXPECT_LE(*std::max_element(cells.begin() + 1, cells.end()), shape.maxCageCells);
  for (const LayoutProblem& problem : checkLayout(puzzle))
    EXPECT_FALSE(isLayoutError(problem.issue)) << "layout issue " << static_cast<int>(problem.issue);
  if (shape.symmetry == Symmetry::None) return;
  // Two cells share a cage exactly when their images do.
  const auto image = [&](int cell) {
    return shape.symmetry == Symmetry::Rotate ? kCells - 1 - cell : (kSide - 1 - cell / kSide) * kSide + cell % kSide;
  };
  const auto& cage = puzzle.cageMap.cells();
  for (int a = 0; a < kCells; ++a)
    for (int b = 0; b < kCells; ++b)
      ASSERT_EQ(cage[a] == cage[b], cage[image(a)] == cage[image(b)]) << "cells " << a << " and " << b;
}

TEST(PuzzleGenerator, EveryPuzzleIsUniqueOfItsShapeAndMeetsItsTarget) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    for (std::uint64_t index = 0; index < 3; ++index) {
      const GeneratedPuzzle made = makeOne(c, 11, index);
      const SearchResult search = searchSolutions(made.puzzle);
      ASSERT_EQ(search.count, 1);
      EXPECT_EQ(search.solutions[0], made.solution);
      EXPECT_TRUE(test::solvesPuzzle(made.solution, made.puzzle));
      expectShape(c.shape, made.puzzle);
      expectTargetMet(c.target, made.puzzle);
    }
  }
}

// The targets beyond expert take seconds a puzzle: one each, at an index found quick to make.
TEST(PuzzleGenerator, TheTiersTargetsAreMetAndUnique) {
  const struct {
    Case c;
    std::uint64_t index;
  } tierCases[] = {
      {{"extreme", extremeTarget(Logic::Killer), shape(18, 26)}, 3},
      {{"extreme-with-forcing", extremeTarget(Logic::All), shape(18, 26)}, 0},
      {{"needs-innie-outie-difference", tierNeedsTarget(Technique::InnieOutieDifference, Logic::Killer), shape(18, 26)},
       4},
      {{"needs-forcing", tierNeedsTarget(Technique::Forcing, Logic::All), shape(18, 26)}, 0},
  };
  for (const auto& [c, index] : tierCases) {
    SCOPED_TRACE(c.name);
    const GeneratedPuzzle made = makeOne(c, 11, index);
    const SearchResult search = searchSolutions(made.puzzle);
    ASSERT_EQ(search.count, 1);
    EXPECT_EQ(search.solutions[0], made.solution);
    expectShape(c.shape, made.puzzle);
    expectTargetMet(c.target, made.puzzle);
  }
}

// Expert is the tier without chains: a puzzle that needs them is extreme, and says so.
TEST(GeneratedReport, AnExtremePuzzleNeedsChainsAndSaysSo) {
  const Case c{"extreme", extremeTarget(Logic::Killer), shape(18, 26)};
  LogicCheck logic;
  const PuzzleReport report = reportOn(11, 3, makeOne(c, 11, 3), c.target, logic);
  ASSERT_TRUE(report.level.has_value());
  EXPECT_EQ(*report.level, Level::Extreme);
  EXPECT_GT(report.techniqueUses[static_cast<std::size_t>(Technique::Chains)], 0);
  EXPECT_GE(report.rating, 110);
  EXPECT_LE(report.rating, 119);
}

TEST(GeneratedReport, ALevelsPuzzlesRateInItsRangeAndSayTheirLevel) {
  const struct {
    Level level;
    int lowest, highest;
  } ranges[] = {{Level::Easy, 10, 19}, {Level::Medium, 20, 29}, {Level::Hard, 30, 59}, {Level::Expert, 60, 109}};
  for (const auto& range : ranges) {
    SCOPED_TRACE(std::string(levelName(range.level)));
    const Case c{"level", levelTarget(range.level), defaultShape(levelTarget(range.level))};
    LogicCheck logic;
    const PuzzleReport report = reportOn(8, 0, makeOne(c, 8, 0), c.target, logic);
    ASSERT_TRUE(report.level.has_value());
    EXPECT_EQ(*report.level, range.level);
    EXPECT_GE(report.rating, range.lowest);
    EXPECT_LE(report.rating, range.highest);
    ASSERT_TRUE(report.hardest.has_value());
    EXPECT_GT(report.techniqueUses[static_cast<std::size_t>(*report.hardest)], 0);
  }
}

TEST(PuzzleGenerator, IndependentCounterFindsOneSolutionInASample) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const GeneratedPuzzle made = makeOne(c, 5, 1);
    auto state = std::make_unique<SolverState>();
    setPuzzle(*state, made.puzzle);
    const test::SolutionCount count = test::countKillerSolutions(test::cagesOf(*state), 2);
    ASSERT_FALSE(count.gaveUp);
    EXPECT_EQ(count.count, 1);
  }
}

TEST(PuzzleGenerator, APuzzleDependsOnItsSeedAndIndexAlone) {
  const Case& c = cases()[2];
  const GeneratedPuzzle alone = makeOne(c, 3, 4);
  GenerateRequest request{c.target, c.shape, kTestTimeoutSeconds};
  PuzzleGenerator busy(request);
  for (std::uint64_t index : {9, 2, 4}) {
    const GenerateOutcome outcome = busy.make(3, index);
    ASSERT_TRUE(outcome.ok());
    if (index == 4) {
      EXPECT_EQ(outcome.value().puzzle, alone.puzzle);
    }
  }
  EXPECT_NE(makeOne(c, 3, 5).puzzle, alone.puzzle);
  EXPECT_NE(makeOne(c, 4, 4).puzzle, alone.puzzle);
}

std::vector<Puzzle> batchOf(const Case& c, std::uint64_t start, int count, int threads) {
  GenerateBatch batch{GenerateRequest{c.target, c.shape, kTestTimeoutSeconds}, 21, start, count, threads};
  std::vector<Puzzle> puzzles;
  GenerateObserver observer;
  observer.made = [&](int offset, const GenerateResult& result) {
    EXPECT_EQ(static_cast<std::size_t>(offset), puzzles.size());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().index, start + static_cast<std::uint64_t>(offset));
    puzzles.push_back(result.value().made.puzzle);
  };
  generatePuzzles(batch, observer);
  return puzzles;
}

TEST(GenerateRun, ThreadsAndStartChangeNoPuzzle) {
  const Case& c = cases()[1];
  const std::vector<Puzzle> one = batchOf(c, 0, 10, 1);
  ASSERT_EQ(one.size(), 10u);
  EXPECT_EQ(batchOf(c, 0, 10, 8), one);
  const std::vector<Puzzle> later = batchOf(c, 6, 4, 3);
  EXPECT_EQ(later, std::vector<Puzzle>(one.begin() + 6, one.end()));
}

TEST(PuzzleGenerator, GivesUpAtTheDeadlineWithTheTriesMade) {
  // Needing all fourteen switches at once and no fewer is a target no puzzle meets in a tenth of a second.
  GenerateRequest request{switchesTarget(kAllSwitches), shape(18, 26), 0.1};
  const GenerateOutcome outcome = PuzzleGenerator(request).make(1, 0);
  ASSERT_FALSE(outcome.ok());
  EXPECT_GE(outcome.error().tries, 1);
}

}  // namespace
}  // namespace ks
