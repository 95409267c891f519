#pragma once
// What the exact solver guesses next: a digit for a cell, or, in puzzles of large cages, the digit set of a
// cage.

#include <array>
#include <bit>
#include <cstdint>

#include "core/Board.h"
#include "search/DistinctSupport.h"
#include "search/Houses.h"
#include "search/Propagator.h"
#include "search/SearchModel.h"

namespace ks {

// A guess: `digit` in `cell`, or when `rule` >= 0, one digit set of that rule's combinations for its cells.
// When a digit fails (or all its solutions are counted) the cell loses the digit; the sets are tried one after
// another, lowest index first, and together they cover every way the rule can be met.
struct Guess {
  int cell = -1;  // -1 when every cell has one digit
  DigitMask digit = 0;
  int rule = -1;
  std::uint64_t sets = 0;  // bit k: rule.combinations[k] is still to try
};

// Where contradictions keep arising, cells are worth deciding early. Each contradiction adds to the score of
// every cell of the house or rule that found it, and more to the cell whose guess failed; the open cell with
// the most score per digit left is guessed. Scores start high enough that the first guesses go to the cells
// with the fewest digits. Its digit is the one with the fewest places in the cell's three houses, so the
// guess settles as much as it can. (Measured on the hard killers: against fewest digits first with the score
// as a tie-break, about half the guesses on puzzles of large cages and about as many on the others.)
//
// When every cage (givens aside) has five cells or more, a cell keeps many digits for long and a digit says
// little about its cage; there the cage of the chosen cell is guessed instead, by the digit sets it can still
// take, when it has two or more. (Measured on the hard killers of sixteen 5-cell cages: about as many guesses at
// half the time each, and with the higher start score a fifth fewer guesses. Puzzles with smaller cages made
// more guesses and took longer, those of thirteen 5-cell and four 4-cell cages too, so they keep to digits.)
class BranchChoice {
  static constexpr int kLargeCage = 5;

 public:
  // Set guesses on one path of the search, at most: one per cage that can be guessed by its sets.
  static constexpr int kMostSetGuesses = kCells / kLargeCage;

  explicit BranchChoice(const SearchModel& model) : model_(model), bySets_(onlyLargeCages(model)) {
    scores_.fill(bySets_ ? kStartScoreBySets : kStartScore);
  }

  // `guess` led to the contradiction the propagator just found.
  void failedAt(const Guess& guess, const Propagator& propagator) {
    propagator.forEachFailedCell([this](int cell) { scores_[static_cast<std::size_t>(cell)] += 1; });
    if (guess.rule < 0) scores_[static_cast<std::size_t>(guess.cell)] += kGuessFailed;
  }

  Guess pick(const Domains& domains) const {
    const int cell = mostScorePerDigit(domains);
    if (cell < 0) return {};
    Guess guess{cell, fewestPlacesDigit(domains, cell)};
    if (bySets_) chooseCageSets(domains, guess);
    return guess;
  }

  // The sets of `from` (bits over rule.combinations) that the domains of the rule's cells still allow: every
  // digit of the set in some cell, and every cell with a digit of the set.
  static std::uint64_t setsStillPossible(const SearchModel& model, const Domains& domains, const SumRule& rule,
                                         std::uint64_t from) {
    if (rule.size > kSide) return 0;  // no digit set has that many digits
    const std::uint8_t* cells = &model.ruleCells[static_cast<std::size_t>(rule.firstCell)];
    RuleDomains digits{};
    for (int i = 0; i < rule.size; ++i) digits[static_cast<std::size_t>(i)] = domains[cells[i]];
    return from & setsCellsCanTake(digits, rule.size, rule.sum, 0);
  }

 private:
  static constexpr unsigned kStartScore = 16;
  static constexpr unsigned kStartScoreBySets = 64;  // measured: 16 and 32 made more guesses, 128 to 1024 as many
  static constexpr unsigned kGuessFailed = 3;

  // Givens aside (cages of one cell), every cage has kLargeCage cells or more.
  static bool onlyLargeCages(const SearchModel& model) {
    bool large = false;
    for (const SumRule& rule : model.rules) {
      if (!rule.cage || rule.size == 1) continue;
      if (rule.size < kLargeCage) return false;
      large = true;
    }
    return large;
  }

  // The cage of `guess.cell`, when it can still take two sets or more.
  void chooseCageSets(const Domains& domains, Guess& guess) const {
    for (int at = model_.cellRuleStart[guess.cell]; at < model_.cellRuleStart[guess.cell + 1]; ++at) {
      const int index = model_.cellRules[static_cast<std::size_t>(at)];
      const SumRule& rule = model_.rules[static_cast<std::size_t>(index)];
      if (!rule.cage || !rule.distinct || rule.size < kLargeCage) continue;
      // No sum has more than 12 sets, so every one of them is a bit of `Guess::sets`.
      const std::uint64_t sets = setsStillPossible(model_, domains, rule, ~std::uint64_t{0});
      if (std::popcount(sets) < 2) return;
      guess.rule = index;
      guess.sets = sets;
      return;
    }
  }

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

  const SearchModel& model_;
  bool bySets_;
  std::array<unsigned, kCells> scores_{};
};

}  // namespace ks
