/*
 * Checks the search for the smallest switch sets that solve a puzzle, the threads that run it and
 * the progress line shown meanwhile. Fixture puzzles are graded through gradePuzzles, and the
 * results are compared with a brute-force solve of every candidate set, sent straight to a
 * SolvePool. Grades must arrive in puzzle order and be the same for any tested number of threads.
 * The progress tests need no puzzles: they pass figures in and compare the text or the decision
 * that comes out.
 */
#include <algorithm>
#include <bit>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "solve/Grading.h"
#include "tools/grade/GradeRun.h"
#include "tools/grade/ProgressBar.h"
#include "tools/grade/SolvePool.h"

namespace ks {
namespace {

// Set by the build, so the fixtures are found whatever directory the tests run from.
const std::filesystem::path kSource = KS_SOURCE_DIR;

// A file that fails to load marks the test as failed and yields an empty puzzle, so the caller
// goes on instead of reading a missing value.
Puzzle loadFixture(const std::filesystem::path& file) {
  const LoadResult loaded = loadPuzzle((kSource / file).string());
  EXPECT_FALSE(!loaded.ok()) << file;
  return !loaded.ok() ? Puzzle{} : loaded.value();
}

// Every set the pool is given, solved on `threads` threads; the outcomes in the order of `sets`.
std::vector<SolveOutcome> solveAll(const Puzzle& puzzle, std::vector<SwitchSet> sets, int threads) {
  // The batch only points at the puzzle, and the callback refers to the locals below. All of them
  // are declared before the pool, so the pool is destroyed first and its threads never outlive
  // what they use.
  SolveBatch batch;
  batch.puzzle = &puzzle;
  batch.sets = std::move(sets);
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  batch.done = [&](SolveBatch&) {
    std::lock_guard lock(mutex);
    done = true;
    // Notifying while the lock is held keeps the waiter from returning, and destroying the
    // condition variable, before this call is over.
    finished.notify_one();
  };
  SolvePool pool(threads);
  pool.submit(batch);
  std::unique_lock lock(mutex);
  // The flag covers a batch that finishes before the wait begins; a bare wait would then miss the
  // notification and hang.
  finished.wait(lock, [&] { return done; });
  return batch.outcomes;
}

std::vector<PuzzleGrade> gradeAll(const std::vector<Puzzle>& puzzles, int threads) {
  std::vector<PuzzleGrade> grades;
  GradeObserver observer;
  observer.graded = [&](std::size_t index, const PuzzleGrade& grade) {
    // The number of grades stored so far is the index that must come next, so a skipped, repeated
    // or early puzzle shows up here.
    EXPECT_EQ(index, grades.size()) << "grades must come in the order of the puzzles";
    grades.push_back(grade);
  };
  gradePuzzles(puzzles, threads, observer);
  EXPECT_EQ(grades.size(), puzzles.size());
  return grades;
}

// Counts through every bit pattern and keeps those with few enough bits, the empty set included:
// for size 2 that is 1 + 14 + 91 = 106 sets. The counter is unsigned because std::popcount takes
// only unsigned types.
std::vector<SwitchSet> everySetUpTo(int size) {
  std::vector<SwitchSet> sets;
  for (unsigned set = 0; set <= kAllSwitches; ++set)
    if (std::popcount(set) <= size) sets.push_back(static_cast<SwitchSet>(set));
  return sets;
}

TEST(Grading, SetsOfEachSizeAreEveryDistinctChoiceInOrder) {
  int total = 0;
  for (int size = 0; size <= kSwitchCount; ++size) {
    const std::vector<SwitchSet> sets = setsOfSize(size);
    total += static_cast<int>(sets.size());
    // x & -x keeps the lowest set bit, here the first switch on which the two sets differ, and the
    // set that has it goes first. For 011 and 101 the difference is 110 and its lowest bit 010, so
    // 011 comes first. Equal sets leave no bit and compare false, as a sort order must.
    EXPECT_TRUE(std::is_sorted(sets.begin(), sets.end(), [](SwitchSet a, SwitchSet b) {
      // Lexicographic in panel order: the lowest switch where they differ decides.
      const SwitchSet lowest = static_cast<SwitchSet>((a ^ b) & -(a ^ b));
      return (a & lowest) != 0;
    })) << size;
    // Equal neighbours pass the sort check, so duplicates need a check of their own.
    EXPECT_EQ(std::set<SwitchSet>(sets.begin(), sets.end()).size(), sets.size()) << size;
    for (SwitchSet set : sets) ASSERT_EQ(switchCount(set), size);
  }
  // The sets are distinct and of the right size, so reaching 2 to the power of kSwitchCount in
  // total proves that none is missing.
  EXPECT_EQ(total, 1 << kSwitchCount);
  EXPECT_TRUE(setsOfSize(-1).empty());
  EXPECT_TRUE(setsOfSize(kSwitchCount + 1).empty());
}

TEST(Grading, SwitchesAppliedAreExactlyTheSet) {
  TechniqueSwitches switches;
  const SwitchSet set =
      static_cast<SwitchSet>((1u << static_cast<int>(Switch::np)) | (1u << static_cast<int>(Switch::cc)));
  applySwitches(switches, set);
  // Goes through the whole table, so a switch left on from before would be noticed as well as one
  // not turned on.
  for (const SwitchInfo& info : kSwitchTable)
    EXPECT_EQ(switches.isOn(info.id), info.id == Switch::np || info.id == Switch::cc) << switchName(info);
}

// The reported sets are exactly the solving sets of the smallest size that has one, found here by solving every
// set up to that size.
TEST(Grading, ReportedSetsAreTheSmallestThatSolve) {
  const std::vector<std::filesystem::path> files = {
      "puzzles/small-cages.txt",           "puzzles/sample.txt",
      "tests/tools/grade/data/seed44.txt", "tests/tools/grade/data/seed45.txt",
      "tests/tools/grade/data/seed25.txt", "tests/tools/grade/data/seed119.txt"};
  std::vector<Puzzle> puzzles;
  for (const auto& file : files) puzzles.push_back(loadFixture(file));
  const std::vector<PuzzleGrade> grades = gradeAll(puzzles, 4);
  ASSERT_EQ(grades.size(), files.size());
  std::set<int> sizesSeen;
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].string());
    const GradeResult& result = grades[i].result;
    ASSERT_TRUE(result.allOn.solved);
    // Must hold before the value is read below; a puzzle that no set solves has none.
    ASSERT_TRUE(result.minSwitches.has_value());
    const int size = *result.minSwitches;
    sizesSeen.insert(size);

    // Brute force, independent of the search's own order and stopping rule. It grows quickly: at
    // size 4 it is 1 + 14 + 91 + 364 + 1001 = 1471 solves.
    const std::vector<SwitchSet> tried = everySetUpTo(size);
    const std::vector<SolveOutcome> outcomes = solveAll(puzzles[i], tried, 3);
    std::set<SwitchSet> solving;
    for (std::size_t k = 0; k < tried.size(); ++k) {
      if (!outcomes[k].solved) continue;
      EXPECT_EQ(switchCount(tried[k]), size) << "a smaller set solves it: " << tried[k];
      solving.insert(tried[k]);
    }
    // Comparing as std::set ignores order but also hides repeats, which is why the sizes are
    // compared next.
    EXPECT_EQ(std::set<SwitchSet>(result.sets.begin(), result.sets.end()), solving);
    EXPECT_EQ(result.sets.size(), solving.size()) << "a set is reported twice";
    // Starts from all switches and drops those missing from some solving set. When the empty set
    // solves the puzzle, nothing is left in common.
    SwitchSet common = kAllSwitches;
    for (SwitchSet set : solving) common = static_cast<SwitchSet>(common & set);
    EXPECT_EQ(result.common, common);
    // The all-on solve, then every set of each size up to the first that solves, and nothing more.
    EXPECT_EQ(result.solves, 1 + static_cast<int>(tried.size()));
  }
  // Guards the fixtures themselves: if a solver change moved a puzzle to another size, the checks
  // above could pass while covering less.
  EXPECT_EQ(sizesSeen, (std::set<int>{0, 1, 2, 3, 4})) << "the fixtures should cover these sizes";
}

// What the search takes for granted, checked on these puzzles: when all fourteen fail, every other set fails too.
TEST(Grading, PuzzleThatAllFourteenCannotSolveFallsToNoSet) {
  for (const char* file : {"tests/tools/grade/data/seed30.txt", "puzzles/mixed.txt"}) {
    SCOPED_TRACE(file);
    const std::vector<Puzzle> puzzles = {loadFixture(file)};
    const GradeResult result = gradeAll(puzzles, 2).front().result;
    EXPECT_FALSE(result.allOn.solved);
    EXPECT_FALSE(result.minSwitches.has_value());
    EXPECT_TRUE(result.sets.empty());
    // Only the all-on solve was run; its failure ends the search, and the brute force below checks
    // that this loses nothing.
    EXPECT_EQ(result.solves, 1);
    // A finished board has one candidate in each cell, so a count above kCells means that some
    // cell is still undecided.
    EXPECT_GT(result.allOn.candidatesLeft, kCells);

    const std::vector<SolveOutcome> outcomes = solveAll(puzzles[0], everySetUpTo(kSwitchCount), 8);
    EXPECT_TRUE(std::none_of(outcomes.begin(), outcomes.end(), [](const SolveOutcome& o) { return o.solved; }));
  }
}

TEST(Grading, AllOnFiguresAreThoseOfTheSolve) {
  const Puzzle puzzle = loadFixture("tests/tools/grade/data/seed25.txt");
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  // Solved here without the pool or the search, as the reference for the figures they report.
  const SolveOutcome direct = solveWithSwitches(*state, kAllSwitches);
  const GradeResult result = gradeAll({puzzle}, 1).front().result;
  EXPECT_EQ(result.allOn.passes, direct.passes);
  EXPECT_EQ(result.allOn.candidatesLeft, direct.candidatesLeft);
  EXPECT_EQ(result.allOn.candidatesLeft, kCells) << "a solved board keeps the placed digit's flag in each cell";
  EXPECT_GE(direct.passes, 2) << "the last pass removes nothing, so a solve that removes anything runs two";
}

TEST(Grading, SameGradesWhateverTheNumberOfThreads) {
  std::vector<Puzzle> puzzles;
  for (const char* file :
       {"tests/tools/grade/data/seed25.txt", "puzzles/sample.txt", "tests/tools/grade/data/seed30.txt",
        "tests/tools/grade/data/seed45.txt", "puzzles/small-cages.txt", "tests/tools/grade/data/seed44.txt"})
    puzzles.push_back(loadFixture(file));
  // The same puzzle twice: threads that keep a puzzle set up must notice the switch to the other copy's address.
  puzzles.push_back(puzzles[0]);
  const std::vector<PuzzleGrade> one = gradeAll(puzzles, 1);
  // Thirteen is more threads than the seven puzzles.
  for (int threads : {2, 8, 13}) {
    const std::vector<PuzzleGrade> many = gradeAll(puzzles, threads);
    ASSERT_EQ(many.size(), one.size());
    // Compared field by field because the grade also carries its time in milliseconds, which
    // differs from run to run.
    for (std::size_t i = 0; i < one.size(); ++i) {
      SCOPED_TRACE("puzzle " + std::to_string(i) + ", threads " + std::to_string(threads));
      EXPECT_EQ(many[i].result.allOn.solved, one[i].result.allOn.solved);
      EXPECT_EQ(many[i].result.allOn.passes, one[i].result.allOn.passes);
      EXPECT_EQ(many[i].result.allOn.candidatesLeft, one[i].result.allOn.candidatesLeft);
      EXPECT_EQ(many[i].result.minSwitches, one[i].result.minSwitches);
      EXPECT_EQ(many[i].result.sets, one[i].result.sets);
      EXPECT_EQ(many[i].result.common, one[i].result.common);
      EXPECT_EQ(many[i].result.solves, one[i].result.solves);
    }
  }
}

TEST(Grading, NoPuzzlesIsNoWork) {
  int graded = 0;
  GradeObserver observer;
  observer.graded = [&](std::size_t, const PuzzleGrade&) { ++graded; };
  // Must return at once rather than wait for a grade that will never come.
  gradePuzzles({}, 4, observer);
  EXPECT_EQ(graded, 0);
}

TEST(ProgressLine, ShowsFilesRateAndTimeLeft) {
  struct Case {
    GradeProgress figures;
    std::string expected;
  };
  // The time left follows the files done or the solves still due. In the third row one file took 2
  // s, so three more take 6 s. In the fourth, 60000000 solves at 10000 a second take 6000 s, or 1
  // h 40 min, though the files alone suggest 10 s. With no file finished the solves give only a
  // lower bound, 6000 / 2000 = 3 s, hence "at least".
  const std::vector<Case> cases = {
      {{0, 4, 0, 0, 0.0}, "[....................] 0/4 files, 0 solves/s, ? left"},
      {{0, 1, 3000, 6000, 1.5}, "[....................] 0/1 files, 2000 solves/s, at least 3 s left"},
      {{1, 4, 1000, 10, 2.0}, "[#####...............] 1/4 files, 500 solves/s, about 6 s left"},
      {{2, 4, 100000, 60000000, 10.0}, "[##########..........] 2/4 files, 10000 solves/s, about 1 h 40 min left"},
      {{3, 3, 500, 0, 125.0}, "[####################] 3/3 files, 4 solves/s, about 0 s left"},
  };
  for (const Case& c : cases) EXPECT_EQ(progressLine(c.figures, 200), c.expected);
  // The second argument is the width: the line is cut to ten characters, bracket included, with no
  // mark of the cut.
  EXPECT_EQ(progressLine(cases[2].figures, 10), "[#####....");
}

TEST(ProgressLine, OnlyOnATerminalForSeveralFilesOrALongWait) {
  struct Case {
    bool terminal;
    int files;
    double seconds;
    bool wanted;
  };
  // Several files get the line at once, a single file only from one second on, with exactly 1.0
  // already enough. Away from a terminal neither the number of files nor the wait brings it out.
  for (const Case& c : std::vector<Case>{{true, 2, 0.0, true},
                                         {true, 1, 0.5, false},
                                         {true, 1, 1.0, true},
                                         {true, 1, 30.0, true},
                                         {false, 5, 30.0, false},
                                         {false, 1, 30.0, false}})
    EXPECT_EQ(progressWanted(c.terminal, c.files, c.seconds), c.wanted)
        << c.terminal << " " << c.files << " " << c.seconds;
}

}  // namespace
}  // namespace ks
