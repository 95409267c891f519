#pragma once
// Grades many puzzles on one pool of threads: every puzzle's search feeds its rounds of solves into the same
// pool, and the grades are handed back in the order of the puzzles, whatever order they finish in.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/Puzzle.h"
#include "solve/Grading.h"

namespace ks {

struct PuzzleGrade {
  GradeResult result;
  double milliseconds = 0;  // time the threads spent on this puzzle (set-up and solves), summed
  bool gaveUp = false;      // the timeout ended its search after a round; the result is not complete
  double timeoutSeconds = 0;
  int rating = 0;  // of its solve with the killer tier (solve/Rating.h); not in the time
};

struct GradeProgress {
  int puzzlesDone = 0;
  int puzzles = 0;
  std::int64_t solvesDone = 0;
  std::int64_t solvesQueued = 0;  // known work: the solves of the rounds under way
  double seconds = 0;             // since the start
  // What the line calls the items and the units of work (generate counts puzzles for both).
  const char* items = "files";
  const char* work = "solves";
};

struct GradeObserver {
  // Called on the calling thread for index 0, 1, 2, ... in order, each as soon as that puzzle and all before it
  // are graded.
  std::function<void(std::size_t index, const PuzzleGrade& grade)> graded;
  // Called on the calling thread about ten times a second while solves run, and once at the end.
  std::function<void(const GradeProgress& progress)> tick;
};

// With a timeout, a puzzle whose search has run that long (from its first round) stops after the round
// under way and is handed back as given up.
void gradePuzzles(std::span<const Puzzle> puzzles, int threads, const GradeObserver& observer,
                  std::optional<double> timeoutSeconds = std::nullopt);

}  // namespace ks
