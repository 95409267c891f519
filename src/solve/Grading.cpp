/*
 * Searches for the smallest switch sets that solve a puzzle, without solving anything itself. The
 * caller solves the sets of the current round and hands the outcomes to record, which moves on to
 * the next size or finishes by emptying the round. The first round is all switches together; if
 * that fails, the search ends.
 */
#include "solve/Grading.h"

#include <algorithm>

namespace ks {

std::vector<SwitchSet> setsOfSize(int size) {
  // Walk the choices of `size` switch indices, increasing, in lexicographic order.
  std::vector<SwitchSet> sets;
  if (size < 0 || size > kSwitchCount) return sets;
  std::vector<int> chosen(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) chosen[static_cast<std::size_t>(i)] = i;
  for (;;) {
    SwitchSet set = 0;
    for (int index : chosen) set = static_cast<SwitchSet>(set | (1u << index));
    sets.push_back(set);
    // Finds the rightmost index that can still grow. With 14 switches and size 2 the last choice
    // is 12, 13; size 0 starts at i = -1 and so yields just the empty set.
    int i = size - 1;
    while (i >= 0 && chosen[static_cast<std::size_t>(i)] == kSwitchCount - size + i) --i;
    if (i < 0) return sets;
    ++chosen[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < size; ++j)
      chosen[static_cast<std::size_t>(j)] = chosen[static_cast<std::size_t>(j - 1)] + 1;
  }
}

GradingSearch::GradingSearch() : round_{kAllSwitches} {}

// Outcome i is credited to set i of the round, and the first call needs at least one outcome.
void GradingSearch::record(std::span<const SolveOutcome> outcomes) {
  result_.solves += static_cast<int>(outcomes.size());
  if (size_ < 0) {
    result_.allOn = outcomes.front();
    if (result_.allOn.solved)
      startSize(0);
    else
      round_.clear();
    return;
  }
  std::vector<SwitchSet> solving;
  for (std::size_t i = 0; i < outcomes.size(); ++i)
    if (outcomes[i].solved) solving.push_back(round_[i]);
  if (solving.empty())
    startSize(size_ + 1);
  else
    finish(size_, std::move(solving));
}

void GradingSearch::startSize(int size) {
  size_ = size;
  // All fourteen on is the one set of that size, and its solve is the first one of the search.
  if (size == kSwitchCount) return finish(size, {kAllSwitches});
  round_ = setsOfSize(size);
}

void GradingSearch::finish(int size, std::vector<SwitchSet> solving) {
  round_.clear();
  result_.minSwitches = size;
  result_.common = kAllSwitches;
  for (SwitchSet set : solving) result_.common = static_cast<SwitchSet>(result_.common & set);
  result_.sets = std::move(solving);
}

}  // namespace ks
