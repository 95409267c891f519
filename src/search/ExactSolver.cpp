#include "search/ExactSolver.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "search/Houses.h"
#include "search/Propagator.h"
#include "search/SearchModel.h"

namespace ks {

namespace {

// A guess: `digit` in `cell`. When it fails (or all its solutions are counted) the cell loses the digit.
struct Guess {
  int cell = -1;  // -1 when every cell has one digit
  DigitMask digit = 0;
};

// Where contradictions keep arising, cells are worth deciding early. Each contradiction adds to the score of
// every cell of the house or rule that found it, and more to the cell whose guess failed; the open cell with
// the most score per digit left is guessed. Scores start high enough that the first guesses go to the cells
// with the fewest digits. Its digit is the one with the fewest places in the cell's three houses, so the
// guess settles as much as it can. (Measured on the hard killers: against fewest digits first with the score
// as a tie-break, about half the guesses on puzzles of large cages and about as many on the others.)
class BranchChoice {
 public:
  BranchChoice() { scores_.fill(kStartScore); }

  void failedAt(int guessedCell, const Propagator& propagator) {
    propagator.forEachFailedCell([this](int cell) { scores_[static_cast<std::size_t>(cell)] += 1; });
    scores_[static_cast<std::size_t>(guessedCell)] += kGuessFailed;
  }

  Guess pick(const Domains& domains) const {
    const int cell = mostScorePerDigit(domains);
    if (cell < 0) return {};
    return {cell, fewestPlacesDigit(domains, cell)};
  }

 private:
  static constexpr unsigned kStartScore = 16;
  static constexpr unsigned kGuessFailed = 3;

  // -1 when every cell has one digit.
  int mostScorePerDigit(const Domains& domains) const {
    int best = -1;
    std::uint64_t bestScore = 0, bestCount = 1;
    for (int cell = 0; cell < kCells; ++cell) {
      const std::uint64_t count = static_cast<std::uint64_t>(digitCount(domains[cell]));
      if (count < 2) continue;
      const std::uint64_t score = scores_[static_cast<std::size_t>(cell)];
      // score / count > bestScore / bestCount, ties to fewer digits
      const std::uint64_t mine = score * bestCount, theirs = bestScore * count;
      if (best < 0 || mine > theirs || (mine == theirs && count < bestCount)) {
        best = cell;
        bestScore = score;
        bestCount = count;
      }
    }
    return best;
  }

  static DigitMask fewestPlacesDigit(const Domains& domains, int cell) {
    DigitMask best = 0;
    int bestPlaces = 4 * kSide;
    for (unsigned left = domains[static_cast<std::size_t>(cell)]; left != 0; left &= left - 1) {
      const DigitMask digit = static_cast<DigitMask>(left & -left);
      int places = 0;
      for (std::uint8_t house : houses::kTable.of[static_cast<std::size_t>(cell)])
        for (std::uint8_t other : houses::kTable.cells[house]) places += (domains[other] & digit) != 0 ? 1 : 0;
      if (places < bestPlaces) {
        bestPlaces = places;
        best = digit;
      }
    }
    return best;
  }

  std::array<unsigned, kCells> scores_{};
};

SolvedGrid gridOf(const Domains& domains) {
  SolvedGrid grid{};
  for (int cell = 0; cell < kCells; ++cell) grid[cell] = static_cast<std::uint8_t>(lowestDigit(domains[cell]));
  return grid;
}

struct Frame {
  Domains domains;
  Guess guess;
};

// Depth-first search over fixed frames. Each level places a digit, so the depth never passes 81.
struct SearchStack {
  std::array<Frame, kCells + 1> frames;
};

constexpr long long kClockEvery = 256;  // nodes between looks at the clock

// What a propagated frame holds: a guess to make, a solution (now counted), or the last solution wanted.
enum class FrameState { Open, Solved, Enough };

class Search {
 public:
  Search(const SearchModel& model, const SearchLimits& limits) : propagator_(model), limits_(limits) {}

  // Binary guesses: a frame's guess is tried in the next frame; once that is done with, the frame itself
  // loses the guessed digit, propagates and guesses again, until it fails or is solved.
  SearchResult run() {
    auto stack = std::make_unique<SearchStack>();
    Frame& root = stack->frames[0];
    root.domains.fill(kAllDigits);
    propagator_.queueEverything();
    if (!propagator_.run(root.domains) || enter(root) != FrameState::Open) return result_;
    int depth = 0;
    while (depth >= 0) {
      if (outOfLimits()) return result_;
      ++result_.nodes;
      const Frame& frame = stack->frames[depth];
      Frame& next = stack->frames[depth + 1];
      next.domains = frame.domains;
      // The guessed cell has two digits or more, so this is a change and queues its houses and rules.
      if (propagator_.narrow(next.domains, frame.guess.cell, frame.guess.digit) && propagator_.run(next.domains)) {
        const FrameState state = enter(next);
        if (state == FrameState::Enough) return result_;
        if (state == FrameState::Open) {
          ++depth;
          continue;
        }
      } else {
        choice_.failedAt(frame.guess.cell, propagator_);
      }
      depth = refuteUpwards(*stack, depth);
      if (depth == kStop) return result_;
    }
    return result_;
  }

 private:
  static constexpr int kStop = -2;

  // The guess of frames[depth] is done with: the frame loses that digit and guesses again; a frame left
  // without a guess (failed or solved) is done with in turn. The depth to go on from, -1 when the search
  // space is exhausted, kStop when enough solutions are found.
  int refuteUpwards(SearchStack& stack, int depth) {
    for (; depth >= 0; --depth) {
      Frame& frame = stack.frames[depth];
      const DigitMask others = static_cast<DigitMask>(~frame.guess.digit);
      if (!propagator_.narrow(frame.domains, frame.guess.cell, others) || !propagator_.run(frame.domains)) continue;
      const FrameState state = enter(frame);
      if (state == FrameState::Enough) return kStop;
      if (state == FrameState::Open) return depth;
    }
    return depth;
  }

  // Takes a propagated frame: picks its guess, or records it when solved.
  FrameState enter(Frame& frame) {
    frame.guess = choice_.pick(frame.domains);
    if (frame.guess.cell >= 0) return FrameState::Open;
    if (result_.count < 2) result_.solutions[static_cast<std::size_t>(result_.count)] = gridOf(frame.domains);
    ++result_.count;
    return result_.count < limits_.solutionLimit ? FrameState::Solved : FrameState::Enough;
  }

  bool outOfLimits() {
    if (limits_.nodeBudget > 0 && result_.nodes >= limits_.nodeBudget) {
      result_.end = SearchEnd::OutOfNodes;
      return true;
    }
    if (limits_.deadline && result_.nodes % kClockEvery == 0 && std::chrono::steady_clock::now() >= *limits_.deadline) {
      result_.end = SearchEnd::OutOfTime;
      return true;
    }
    return false;
  }

  Propagator propagator_;
  BranchChoice choice_;
  SearchLimits limits_;
  SearchResult result_;
};

}  // namespace

SearchResult searchSolutions(const Puzzle& puzzle, const SearchLimits& limits) {
  const SearchModel model = buildSearchModel(puzzle);
  Search search(model, limits);
  return search.run();
}

}  // namespace ks
