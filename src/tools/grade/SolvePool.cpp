/*
 * Runs batches of solves on a fixed set of threads. submit() resets a batch's bookkeeping and
 * queues a pointer to it; each thread loops in work(), takes a run of sets through claim(), solves
 * them into the batch's outcomes and counts them off, and whoever counts off the last set calls
 * done. The mutex guards the queue, claimed_ and stopping_, while the counters are atomics. A
 * batch must stay alive, and not be submitted again, until its last set is in.
 */
#include "tools/grade/SolvePool.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace ks {

int availableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

SolvePool::SolvePool(int threads) {
  const int count = std::max(1, threads);
  threads_.reserve(static_cast<std::size_t>(count));
  try {
    // The threads start on a fully built pool because threads_ is its last member.
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    if (threads_.empty()) throw;
  }
}

SolvePool::~SolvePool() {
  {
    // Taking the lock keeps a thread that has just found nothing to do from missing the flag
    // before it sleeps.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void SolvePool::submit(SolveBatch& batch) {
  batch.outcomes.assign(batch.sets.size(), SolveOutcome{});
  batch.unfinished_.store(batch.sets.size(), std::memory_order_relaxed);
  solvesSubmitted_.fetch_add(static_cast<std::int64_t>(batch.sets.size()), std::memory_order_relaxed);
  // With no sets no thread would ever count down to the end, so done runs here, on the submitting
  // thread.
  if (batch.sets.empty()) {
    if (batch.done) batch.done(batch);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    batch.claimed_ = 0;
    queue_.push_back(&batch);
  }
  wake_.notify_all();
}

std::int64_t SolvePool::solvesQueued() const {
  return solvesSubmitted_.load(std::memory_order_relaxed) - solvesDone_.load(std::memory_order_relaxed);
}

bool SolvePool::claim(Claim& claim) {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
  if (stopping_) return false;
  SolveBatch* batch = queue_.front();
  const std::size_t left = batch->sets.size() - batch->claimed_;
  // Small claims while a batch has few sets left keep the threads level; larger ones spare the lock.
  const std::size_t count = std::clamp<std::size_t>(left / (2 * threads_.size()), 1, 16);
  claim = Claim{batch, batch->claimed_, count};
  batch->claimed_ += count;
  // The batch leaves the queue once its last sets are handed out, though they are still to be
  // solved.
  if (batch->claimed_ == batch->sets.size()) queue_.pop_front();
  return true;
}

void SolvePool::work() {
  // The state is large; one per thread, on the heap, for the whole life of the pool.
  auto state = std::make_unique<SolverState>();
  const SolveBatch* held = nullptr;
  Claim next;
  while (claim(next)) {
    SolveBatch& batch = *next.batch;
    const auto start = std::chrono::steady_clock::now();  // setting the puzzle up is part of its cost
    if (held != &batch) {
      // The first thread to arrive sets the puzzle up while others wait here; each then copies the
      // result.
      std::call_once(batch.preparing_, [&batch] {
        batch.prepared_ = std::make_unique<SolverState>();
        setPuzzle(*batch.prepared_, *batch.puzzle);
      });
      *state = *batch.prepared_;
      held = &batch;
    }
    for (std::size_t i = next.first; i < next.first + next.count; ++i)
      batch.outcomes[i] = solveWithSwitches(*state, batch.sets[i]);
    const auto spent = std::chrono::steady_clock::now() - start;
    batch.busyNanoseconds.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count(),
                                    std::memory_order_relaxed);
    // Counted before the countdown below, so done already finds these solves in solvesDone().
    solvesDone_.fetch_add(static_cast<std::int64_t>(next.count), std::memory_order_relaxed);
    // The thread that brings in the last outcome sees every other thread's outcomes (acquire-release).
    if (batch.unfinished_.fetch_sub(next.count, std::memory_order_acq_rel) == next.count && batch.done)
      batch.done(batch);
  }
}

}  // namespace ks
