#pragma once
// A fixed set of threads that run solves. Work comes in batches (one puzzle, many switch sets); the threads
// take solves from every queued batch, a few at a time, so one large batch keeps every thread busy and many
// small ones interleave. Each thread owns one SolverState, allocated once when it starts. A puzzle's derived
// tables cost far more than a solve, so they are worked out once per batch and copied into each thread's state.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Puzzle.h"
#include "solve/Grading.h"

namespace ks {

struct SolveBatch {
  // A batch is one puzzle for the life of the pool: submit the same batch again for its next sets, and a new
  // batch for another puzzle. Each thread keeps the batch it set up last.
  const Puzzle* puzzle = nullptr;
  std::vector<SwitchSet> sets;
  std::vector<SolveOutcome> outcomes;  // one per set, filled by the pool
  // Called once, on a pool thread, after the last outcome is in; it may submit the batch again.
  std::function<void(SolveBatch&)> done;
  // Time its threads spent on the batch (setting up the puzzle and solving), summed, across submissions.
  std::atomic<std::int64_t> busyNanoseconds{0};

  // Frees the state set up for the puzzle; only after the last submission is done.
  void release() { prepared_.reset(); }

 private:
  friend class SolvePool;
  std::once_flag preparing_;
  std::unique_ptr<SolverState> prepared_;   // the puzzle set up, derived tables and all
  std::size_t claimed_ = 0;                 // sets handed to a thread (under the pool's lock)
  std::atomic<std::size_t> unfinished_{0};  // sets whose outcome is not in yet
};

// The cores this process may run on (its CPU affinity), at least 1.
int availableCores();

class SolvePool {
 public:
  // Starts `threads` threads (at least one); when the system refuses some, the pool runs with those it got.
  explicit SolvePool(int threads);
  ~SolvePool();  // stops the threads once the solves they hold are done; queued solves are dropped
  SolvePool(const SolvePool&) = delete;
  SolvePool& operator=(const SolvePool&) = delete;

  // Queues every set of the batch (outcomes are resized to match); safe from any thread, done callbacks too.
  void submit(SolveBatch& batch);
  int threads() const { return static_cast<int>(threads_.size()); }
  std::int64_t solvesDone() const { return solvesDone_.load(std::memory_order_relaxed); }
  std::int64_t solvesQueued() const;  // submitted and not finished

 private:
  struct Claim {
    SolveBatch* batch = nullptr;
    std::size_t first = 0;
    std::size_t count = 0;
  };
  void work();
  bool claim(Claim& claim);  // false when the pool stops

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<SolveBatch*> queue_;
  bool stopping_ = false;
  std::atomic<std::int64_t> solvesDone_{0};
  std::atomic<std::int64_t> solvesSubmitted_{0};
  std::vector<std::thread> threads_;
};

}  // namespace ks
