#include "tools/generate/PuzzleGenerator.h"

#include <algorithm>
#include <bitset>

#include "core/SumCombinations.h"
#include "tools/generate/SolvedGridMaker.h"

namespace ks {

namespace {

// Small cages to start from: about 2.4 cells each, none over three.
constexpr int kStartCageCells = 2;
constexpr int kStartCages = 42;
// A uniqueness test that needs more guesses than this counts as "not unique": such layouts are rare, slow to
// decide, and refusing them keeps the outcome independent of the machine's speed.
constexpr long long kUniqueNodeBudget = 20000;
// When merging is stuck short of the shape asked for, cells move between cages (a reshape) and merging goes
// on; this many times, with this many moves kept each time.
constexpr int kReshapeRounds = 4;
// Sparse layouts (fewer cages than cages of five cells make) are reached only by many more reshapes.
constexpr int kSparseReshapeRounds = 12;
constexpr int kSparseCages = 17;
// Easy layouts start from cages of few digit sets and merge cheaply (no innie/outie plan): more reshapes buy
// them the cage count of the other levels.
constexpr int kEasyReshapeRounds = 8;
// Once the cheaper solve is stuck, every move a reshape tries pays for the dear solve (the innie/outie plan,
// the tier): one round of them keeps most of what they bring to the cage count at a fraction of the cost.
constexpr int kDearReshapeRounds = 1;
constexpr int kMovesPerReshape = 8;
constexpr int kMoveAttempts = 60;

std::size_t combinationsOfMerge(const CageLayout& layout, const std::pair<int, int>& pair) {
  return sumCombinations(layout.cellsOf(pair.first) + layout.cellsOf(pair.second),
                         layout.sumOf(pair.first) + layout.sumOf(pair.second))
      .size();
}

// Orders the pairs by a key worked out once for each (the sort is stable: the shuffle before it decides
// among equal keys).
template <typename KeyOf>
void sortByKey(std::vector<std::pair<int, int>>& pairs, KeyOf keyOf) {
  std::vector<std::pair<std::size_t, std::pair<int, int>>> keyed;
  keyed.reserve(pairs.size());
  for (const auto& pair : pairs) keyed.emplace_back(keyOf(pair), pair);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = keyed[i].second;
}

// The cells side by side with `cell`; the count of them.
int sidesOf(int cell, std::array<int, 4>& sides) {
  const int column = cell / kSide, row = cell % kSide;
  int count = 0;
  if (column > 0) sides[static_cast<std::size_t>(count++)] = cell - kSide;
  if (column < kSide - 1) sides[static_cast<std::size_t>(count++)] = cell + kSide;
  if (row > 0) sides[static_cast<std::size_t>(count++)] = cell - 1;
  if (row < kSide - 1) sides[static_cast<std::size_t>(count++)] = cell + 1;
  return count;
}

bool outOfTime(std::chrono::steady_clock::time_point deadline) { return std::chrono::steady_clock::now() >= deadline; }

}  // namespace

PuzzleGenerator::PuzzleGenerator(const GenerateRequest& request) : request_(request), kept_(keptSolve(request.target)) {
  // The dear solves come last. The tier's solve costs many times a solve of the fourteen, and the innie/outie
  // plan that io and ic need costs more than the solve itself: the cages are merged as far as a cheaper solve
  // keeps the puzzle solved first (the fourteen; the switches without io and ic), and only the last merges
  // pay for the whole kept solve.
  constexpr SwitchSet kInnieOutie = (1u << static_cast<int>(Switch::io)) | (1u << static_cast<int>(Switch::ic));
  if (kept_ && kept_->logic != Logic::Panel) {
    cheaperKept_ = SolveSpec{Logic::Panel, kAllSwitches};
    acceptEarly_ = true;
  } else if (kept_ && (kept_->switches & kInnieOutie) != 0) {
    cheaperKept_ = SolveSpec{Logic::Panel, static_cast<SwitchSet>(kept_->switches & ~kInnieOutie)};
  }
}

GenerateOutcome PuzzleGenerator::make(std::uint64_t seed, std::uint64_t index) {
  const auto start = std::chrono::steady_clock::now();
  deadline_ = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(request_.timeoutSeconds));
  PuzzleRandom random(seed, index);
  GeneratedPuzzle made;
  for (int tries = 1;; ++tries) {
    const TryEnd end = attempt(random, made);
    if (end == TryEnd::Made) {
      made.tries = tries;
      made.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      return made;
    }
    if (end == TryEnd::OutOfTime || outOfTime(deadline_)) return GenerateGiveUp{tries};
  }
}

PuzzleGenerator::Kept PuzzleGenerator::keeps(const Puzzle& puzzle, std::vector<int>* open) {
  if (kept_) {
    if (logic_.solves(puzzle, *kept_)) return Kept::Yes;
    if (open) {
      const auto& placed = logic_.state().cube.placedCells();
      for (int cell = 0; cell < kCells; ++cell)
        if (placed[static_cast<std::size_t>(cell)] == 0) open->push_back(cell);
    }
    return Kept::No;
  }
  SearchLimits limits;
  limits.nodeBudget = kUniqueNodeBudget;
  limits.deadline = deadline_;
  const SearchResult result = searchSolutions(puzzle, limits);
  if (result.end == SearchEnd::OutOfTime) return Kept::OutOfTime;
  if (result.end == SearchEnd::Complete && result.count == 1) return Kept::Yes;
  if (open && result.count == 2)
    for (int cell = 0; cell < kCells; ++cell)
      if (result.solutions[0][static_cast<std::size_t>(cell)] != result.solutions[1][static_cast<std::size_t>(cell)])
        open->push_back(cell);
  return Kept::No;
}

PuzzleGenerator::TryEnd PuzzleGenerator::attempt(PuzzleRandom& random, GeneratedPuzzle& made) {
  const GenerateShape& shape = request_.shape;
  CageLayout layout(makeSolvedGrid(random), shape.symmetry);
  cutSmallCages(random, layout);
  const std::optional<SolveSpec> target = kept_;
  if (cheaperKept_) kept_ = cheaperKept_;
  const bool repaired = repair(random, layout);
  if (repaired && cheaperKept_) mergeCages(random, layout);
  kept_ = target;
  if (!repaired) return outOfTime(deadline_) ? TryEnd::OutOfTime : TryEnd::Failed;
  mergeCages(random, layout);
  if (outOfTime(deadline_)) return TryEnd::OutOfTime;
  if (!adjustGivens(random, layout)) return TryEnd::Failed;
  if (layout.cageCount() < shape.minCages || layout.cageCount() > shape.maxCages) return TryEnd::Failed;
  const Puzzle puzzle = layout.puzzle();
  if (!hardEnough(request_.target, puzzle, logic_)) return TryEnd::Failed;
  // The construction says it is unique; the exact solver has the last word.
  SearchLimits limits;
  limits.deadline = deadline_;
  const SearchResult check = searchSolutions(puzzle, limits);
  if (check.end == SearchEnd::OutOfTime) return TryEnd::OutOfTime;
  if (check.count != 1 || check.solutions[0] != layout.grid()) return TryEnd::Failed;
  made.puzzle = puzzle;
  made.solution = layout.grid();
  return TryEnd::Made;
}

void PuzzleGenerator::cutSmallCages(PuzzleRandom& random, CageLayout& layout) const {
  const int cap = std::min(kStartCageCells, request_.shape.maxCageCells);
  std::vector<std::pair<int, int>> pairs = layout.touchingPairs();
  random.shuffle(std::span(pairs));
  // Pairs whose sum leaves few digit sets ({1,2} = 3, {8,9} = 17, ...) first: such a start leaves the solve
  // few cells open, so the repair splits off few cells that the merges must then take back in, and the
  // merges start from cages that tell the solve much.
  sortByKey(pairs, [&](const std::pair<int, int>& pair) { return combinationsOfMerge(layout, pair); });
  for (const auto& [a, b] : pairs) {
    if (layout.cageCount() <= kStartCages) break;
    // Either cage may have been merged into another under a smaller name since the list was made.
    if (layout.cageOf(a) != a || layout.cageOf(b) != b) continue;
    if (layout.canMerge(a, b, cap)) layout.merge(a, b);
  }
}

bool PuzzleGenerator::repair(PuzzleRandom& random, CageLayout& layout) {
  for (;;) {
    std::vector<int> open;
    const Kept kept = keeps(layout.puzzle(), &open);
    if (kept == Kept::Yes) return true;
    if (kept == Kept::OutOfTime || open.empty()) return false;
    const int cell = open[static_cast<std::size_t>(random.below(static_cast<int>(open.size())))];
    if (!moveOpenCell(random, layout, cell, open.size())) layout.splitOff(cell);
  }
}

bool PuzzleGenerator::moveOpenCell(PuzzleRandom& random, CageLayout& layout, int cell, std::size_t openCells) {
  // Only the kept solve says how much is left open; the exact solver's two solutions say too little.
  if (!kept_) return false;
  std::array<int, 4> sides{};
  const int count = sidesOf(cell, sides);
  random.shuffle(std::span(sides.data(), static_cast<std::size_t>(count)));
  for (int i = 0; i < count; ++i) {
    CageLayout trial = layout;
    if (!trial.moveCell(cell, layout.cageOf(sides[static_cast<std::size_t>(i)]), request_.shape.maxCageCells)) continue;
    if (trial.singleCellCages() > layout.singleCellCages()) continue;
    std::vector<int> open;
    if (keeps(trial.puzzle(), &open) == Kept::Yes || open.size() < openCells) {
      layout = trial;
      return true;
    }
  }
  return false;
}

bool PuzzleGenerator::acceptable(const CageLayout& layout) {
  // Only where each solve is dear: the first layout that meets the target ends the merging.
  if (!acceptEarly_ || kept_ == cheaperKept_) return false;
  const GenerateShape& shape = request_.shape;
  return layout.cageCount() <= shape.maxCages && layout.singleCellCages() == shape.givens &&
         hardEnough(request_.target, layout.puzzle(), logic_);
}

bool PuzzleGenerator::easyTarget() const {
  return request_.target.kind == Target::Kind::Level && request_.target.level == Level::Easy;
}

bool PuzzleGenerator::shaped(const CageLayout& layout) const {
  return layout.cageCount() <= request_.shape.minCages && layout.singleCellCages() <= request_.shape.givens;
}

void PuzzleGenerator::mergeCages(PuzzleRandom& random, CageLayout& layout) {
  const bool dear = cheaperKept_ && kept_ != cheaperKept_;
  const int rounds = request_.shape.minCages < kSparseCages ? kSparseReshapeRounds
                     : easyTarget()                         ? kEasyReshapeRounds
                     : dear                                 ? kDearReshapeRounds
                                                            : kReshapeRounds;
  for (int round = 0; round <= rounds; ++round) {
    if (!mergeUntilStuck(random, layout) || shaped(layout) || acceptable(layout)) return;
    if (layout.singleCellCages() > request_.shape.givens + 1) return;
    if (round < rounds && !reshape(random, layout)) return;
  }
}

bool PuzzleGenerator::mergeUntilStuck(PuzzleRandom& random, CageLayout& layout) {
  const GenerateShape& shape = request_.shape;
  // A merge that broke the kept solve once would almost always break it again on the harder layouts that
  // follow; it is not tried again until a reshape has changed the cages around it. One bit per pair of cage
  // names: no allocation in the loop that runs most often.
  std::bitset<kCells * kCells> refused;
  const auto bitOf = [](const std::pair<int, int>& pair) {
    return static_cast<std::size_t>(pair.first * kCells + pair.second);
  };
  while (!shaped(layout)) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& pair : layout.touchingPairs())
      if (!refused.test(bitOf(pair)) && layout.canMerge(pair.first, pair.second, shape.maxCageCells))
        pairs.push_back(pair);
    random.shuffle(std::span(pairs));
    orderMerges(layout, pairs);
    bool merged = false;
    for (const auto& pair : pairs) {
      CageLayout trial = layout;
      trial.merge(pair.first, pair.second);
      const Kept kept = keeps(trial.puzzle());
      if (kept == Kept::OutOfTime) return false;
      if (kept == Kept::Yes) {
        layout = trial;
        merged = true;
        if (acceptable(layout)) return true;
        break;
      }
      refused.set(bitOf(pair));
    }
    if (!merged) return true;
  }
  return true;
}

void PuzzleGenerator::orderMerges(const CageLayout& layout, std::vector<std::pair<int, int>>& pairs) const {
  // Cages of one cell beyond the givens asked for must go: their merges come first. Then a cage whose sum
  // leaves few digit sets: it tells the singles the most.
  const bool singlesFirst = layout.singleCellCages() > request_.shape.givens;
  sortByKey(pairs, [&](const std::pair<int, int>& pair) {
    const bool single = singlesFirst && (layout.cellsOf(pair.first) == 1 || layout.cellsOf(pair.second) == 1);
    return (single ? 0 : 1000) + combinationsOfMerge(layout, pair);
  });
}

std::pair<int, int> PuzzleGenerator::pickMove(PuzzleRandom& random, const CageLayout& layout) const {
  std::array<int, 4> sides{};
  if (layout.singleCellCages() > request_.shape.givens) {
    // A cage of one cell too many takes a cell from a neighbour, and is one no more.
    std::vector<int> singles;
    for (int cell = 0; cell < kCells; ++cell)
      if (layout.cellsOf(layout.cageOf(cell)) == 1) singles.push_back(cell);
    const int single = singles[static_cast<std::size_t>(random.below(static_cast<int>(singles.size())))];
    const int count = sidesOf(single, sides);
    return {sides[static_cast<std::size_t>(random.below(count))], single};
  }
  const int cell = random.below(kCells);
  const int count = sidesOf(cell, sides);
  return {cell, layout.cageOf(sides[static_cast<std::size_t>(random.below(count))])};
}

bool PuzzleGenerator::reshape(PuzzleRandom& random, CageLayout& layout) {
  int moved = 0;
  for (int attempt = 0; attempt < kMoveAttempts && moved < kMovesPerReshape; ++attempt) {
    const auto [cell, target] = pickMove(random, layout);
    CageLayout trial = layout;
    if (!trial.moveCell(cell, target, request_.shape.maxCageCells)) continue;
    if (trial.singleCellCages() > layout.singleCellCages()) continue;
    const Kept kept = keeps(trial.puzzle());
    if (kept == Kept::OutOfTime) return false;
    if (kept == Kept::Yes) {
      layout = trial;
      ++moved;
    }
  }
  return true;
}

bool PuzzleGenerator::adjustGivens(PuzzleRandom& random, CageLayout& layout) {
  const int wanted = request_.shape.givens;
  while (layout.singleCellCages() < wanted) {
    std::vector<int> candidates;
    for (int cell = 0; cell < kCells; ++cell)
      if (layout.cellsOf(layout.cageOf(cell)) >= 3) candidates.push_back(cell);
    if (candidates.empty()) return false;
    layout.splitOff(candidates[static_cast<std::size_t>(random.below(static_cast<int>(candidates.size())))]);
  }
  if (layout.singleCellCages() != wanted) return false;
  return keeps(layout.puzzle()) == Kept::Yes;
}

}  // namespace ks
