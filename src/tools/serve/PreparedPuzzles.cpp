#include "tools/serve/PreparedPuzzles.h"

#include <algorithm>

namespace ks {

std::shared_ptr<const SolverState> PreparedPuzzles::prepared(const Puzzle& puzzle) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found =
        std::find_if(recent_.begin(), recent_.end(), [&](const auto& kept) { return kept.first == puzzle; });
    if (found != recent_.end()) {
      recent_.splice(recent_.begin(), recent_, found);
      return found->second;
    }
  }
  // Set up outside the lock, so that other puzzles are not held up; two requests for a new puzzle at once both
  // set it up, and the later one is kept.
  auto state = std::make_shared<SolverState>();
  setPuzzle(*state, puzzle);
  const std::lock_guard<std::mutex> lock(mutex_);
  recent_.emplace_front(puzzle, state);
  if (recent_.size() > capacity_) recent_.pop_back();
  return state;
}

}  // namespace ks
