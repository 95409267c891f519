#include "search/ExactSolver.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "search/BranchChoice.h"
#include "search/Propagator.h"
#include "search/SearchModel.h"

namespace ks {

namespace {

SolvedGrid gridOf(const Domains& domains) {
  SolvedGrid grid{};
  for (int cell = 0; cell < kCells; ++cell) grid[cell] = static_cast<std::uint8_t>(lowestDigit(domains[cell]));
  return grid;
}

struct Frame {
  Domains domains;
  Guess guess;
};

// Depth-first search over fixed frames. Each level places a digit or settles the set of a cage (which then has
// one set left and is not guessed again below), so the depth never passes 81 plus the cages that can be guessed.
struct SearchStack {
  std::array<Frame, kCells + BranchChoice::kMostSetGuesses + 1> frames;
};

constexpr long long kClockEvery = 256;  // nodes between looks at the clock

// What a propagated frame holds: a guess to make, a solution (now counted), or the last solution wanted.
enum class FrameState { Open, Solved, Enough };

class Search {
 public:
  Search(const SearchModel& model, const SearchLimits& limits)
      : model_(model), propagator_(model), choice_(model), limits_(limits) {}

  // A frame's guess is tried in the next frame; once that is done with, the frame itself loses the guessed
  // digit (or set), propagates and guesses again, until it fails or is solved. A set guess stays with its frame
  // while two sets or more are left to try.
  SearchResult run() {
    auto stack = std::make_unique<SearchStack>();
    Frame& root = stack->frames[0];
    root.domains.fill(kAllDigits);
    propagator_.queueEverything();
    if (!fixGivens(root.domains) || !propagator_.run(root.domains) || enter(root) != FrameState::Open) return result_;
    int depth = 0;
    while (depth >= 0) {
      if (outOfLimits()) return result_;
      ++result_.nodes;
      const Frame& frame = stack->frames[depth];
      Frame& next = stack->frames[depth + 1];
      next.domains = frame.domains;
      if (tryGuess(next.domains, frame.guess) && propagator_.run(next.domains)) {
        const FrameState state = enter(next);
        if (state == FrameState::Enough) return result_;
        if (state == FrameState::Open) {
          ++depth;
          continue;
        }
      } else {
        choice_.failedAt(frame.guess, propagator_);
      }
      depth = refuteUpwards(*stack, depth);
      if (depth == kStop) return result_;
    }
    return result_;
  }

 private:
  static constexpr int kStop = -2;

  // The guess of frames[depth] is done with: the frame loses that digit or set and goes on; a frame left
  // without a guess (failed or solved) is done with in turn. The depth to go on from, -1 when the search
  // space is exhausted, kStop when enough solutions are found.
  int refuteUpwards(SearchStack& stack, int depth) {
    for (; depth >= 0; --depth) {
      Frame& frame = stack.frames[depth];
      const Refuted refuted = frame.guess.rule >= 0 ? refuteSet(frame) : refuteDigit(frame);
      if (refuted == Refuted::Failed) continue;
      if (refuted == Refuted::SetsLeft) return depth;
      const FrameState state = enter(frame);
      if (state == FrameState::Enough) return kStop;
      if (state == FrameState::Open) return depth;
    }
    return depth;
  }

  // A given is the one digit of its cell; two givens that clash leave no solution.
  bool fixGivens(Domains& domains) {
    for (int cell = 0; cell < kCells; ++cell)
      if (const int digit = model_.givens[static_cast<std::size_t>(cell)]; digit != 0)
        if (!propagator_.narrow(domains, cell, digitBit(digit))) return false;
    return true;
  }

  // Narrows `domains` to the guess: its digit, or its first set left.
  bool tryGuess(Domains& domains, const Guess& guess) {
    // The guessed cell has two digits or more, so this is a change and queues its houses and rules.
    if (guess.rule < 0) return propagator_.narrow(domains, guess.cell, guess.digit);
    // Two sets or more are left, so no set holds every cell's digits: this too is a change.
    return narrowToSets(domains, guess.rule, guess.sets & -guess.sets);
  }

  // What is left of a frame once its guess is done with.
  enum class Refuted { Failed, SetsLeft, Propagated };

  Refuted refuteDigit(Frame& frame) {
    const DigitMask others = static_cast<DigitMask>(~frame.guess.digit);
    if (!propagator_.narrow(frame.domains, frame.guess.cell, others) || !propagator_.run(frame.domains))
      return Refuted::Failed;
    return Refuted::Propagated;
  }

  // The first set left is done with: the rule's cells keep the digits of the other sets. With two or more of
  // them still possible the frame tries the next; with one, the frame takes it and guesses anew.
  Refuted refuteSet(Frame& frame) {
    Guess& guess = frame.guess;
    const SumRule& rule = model_.rules[static_cast<std::size_t>(guess.rule)];
    guess.sets &= guess.sets - 1;
    if (!narrowToSets(frame.domains, guess.rule, guess.sets) || !propagator_.run(frame.domains)) return Refuted::Failed;
    guess.sets = BranchChoice::setsStillPossible(model_, frame.domains, rule, guess.sets);
    if (guess.sets == 0) return Refuted::Failed;
    if (std::popcount(guess.sets) >= 2) return Refuted::SetsLeft;
    if (!narrowToSets(frame.domains, guess.rule, guess.sets) || !propagator_.run(frame.domains)) return Refuted::Failed;
    return Refuted::Propagated;
  }

  // The cells of rule `index` keep the digits of its sets `sets`.
  bool narrowToSets(Domains& domains, int index, std::uint64_t sets) {
    const SumRule& rule = model_.rules[static_cast<std::size_t>(index)];
    DigitMask keep = 0;
    for (; sets != 0; sets &= sets - 1) keep |= rule.combinations[static_cast<std::size_t>(std::countr_zero(sets))];
    for (int i = 0; i < rule.size; ++i)
      if (!propagator_.narrow(domains, model_.ruleCells[static_cast<std::size_t>(rule.firstCell + i)], keep))
        return false;
    return true;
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

  const SearchModel& model_;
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
