#pragma once
// Makes one puzzle of a request: puzzle `index` of `seed`, the same puzzle whatever made before it. No I/O.
//
// One try: a random solved grid, cut into small cages at random; cells split off where the kept solve (or,
// without one, the exact solver) leaves them open; then touching cages merged, one pair at a time in a random
// order, each merge kept only while the kept solve still finishes the puzzle (or it stays unique), until the
// cage count reaches the least asked or no merge keeps it. The try succeeds when the target is met exactly
// and the exact solver finds one solution; otherwise a new try starts, until the deadline.

#include <chrono>
#include <cstdint>
#include <memory>

#include "core/Puzzle.h"
#include "core/Result.h"
#include "search/ExactSolver.h"
#include "tools/generate/CageLayout.h"
#include "tools/generate/GenerateTarget.h"
#include "tools/generate/PuzzleRandom.h"

namespace ks {

struct GenerateShape {
  int minCages = 18;
  int maxCages = 26;
  int maxCageCells = 5;
  int givens = 0;  // cages of one cell
  Symmetry symmetry = Symmetry::None;
};

struct GenerateRequest {
  Target target;
  GenerateShape shape;
  double timeoutSeconds = 60;  // per puzzle
};

struct GeneratedPuzzle {
  Puzzle puzzle;
  SolvedGrid solution{};
  int tries = 0;
  double milliseconds = 0;
};

// Why no puzzle came: the time ran out after this many tries.
struct GenerateGiveUp {
  int tries = 0;
};

using GenerateOutcome = Result<GeneratedPuzzle, GenerateGiveUp>;

class PuzzleGenerator {
 public:
  explicit PuzzleGenerator(const GenerateRequest& request);
  GenerateOutcome make(std::uint64_t seed, std::uint64_t index);

 private:
  enum class TryEnd { Made, Failed, OutOfTime };
  TryEnd attempt(PuzzleRandom& random, GeneratedPuzzle& made);
  void cutSmallCages(PuzzleRandom& random, CageLayout& layout) const;
  bool repair(PuzzleRandom& random, CageLayout& layout);
  // Moves an open cell into a neighbouring cage when that leaves fewer cells open.
  bool moveOpenCell(PuzzleRandom& random, CageLayout& layout, int cell, std::size_t openCells);
  void mergeCages(PuzzleRandom& random, CageLayout& layout);
  // False when the time ran out.
  bool mergeUntilStuck(PuzzleRandom& random, CageLayout& layout);
  void orderMerges(const CageLayout& layout, std::vector<std::pair<int, int>>& pairs) const;
  bool reshape(PuzzleRandom& random, CageLayout& layout);
  // A cell and the cage it could move into.
  std::pair<int, int> pickMove(PuzzleRandom& random, const CageLayout& layout) const;
  // No merge needed any more: the least cage count reached and no cage of one cell beyond the givens.
  bool shaped(const CageLayout& layout) const;
  bool easyTarget() const;
  // The target met already, within the shape, while merging by a dear solve.
  bool acceptable(const CageLayout& layout);
  bool adjustGivens(PuzzleRandom& random, CageLayout& layout);

  // Whether the layout keeps what the target needs kept: the kept solve finishes it, or it is unique.
  // Without a kept solve, `open` gets the cells where two solutions differ.
  enum class Kept { Yes, No, OutOfTime };
  Kept keeps(const Puzzle& puzzle, std::vector<int>* open = nullptr);

  GenerateRequest request_;
  std::optional<SolveSpec> kept_;
  std::optional<SolveSpec> cheaperKept_;  // a stricter solve to merge by first
  bool acceptEarly_ = false;              // each kept solve is so dear that the first layout that will do is taken
  LogicCheck logic_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace ks
