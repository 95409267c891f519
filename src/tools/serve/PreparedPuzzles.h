#pragma once
// The puzzles the server solved last, each kept set up (setPuzzle: its derived tables, which cost far more than
// a solve), so that the page's stream of solves of one puzzle does not work them out again each time.

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

#include "core/Puzzle.h"
#include "core/SolverState.h"

namespace ks {

class PreparedPuzzles {
 public:
  explicit PreparedPuzzles(std::size_t capacity) : capacity_(capacity) {}

  // A state that holds the puzzle and nothing else (never solved): copied, it is a fresh state of the puzzle.
  // Safe from many threads; the least recently used puzzle is dropped when more than `capacity` are kept.
  std::shared_ptr<const SolverState> prepared(const Puzzle& puzzle);

 private:
  std::mutex mutex_;
  std::size_t capacity_;
  std::list<std::pair<Puzzle, std::shared_ptr<const SolverState>>> recent_;  // most recent first
};

}  // namespace ks
