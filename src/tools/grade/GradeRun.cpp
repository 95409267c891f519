#include "tools/grade/GradeRun.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "tools/grade/SolvePool.h"
#include "tools/solve/SolveReport.h"

namespace ks {

namespace {

// One puzzle's search and the batch that carries its current round through the pool.
struct PuzzleWork {
  GradingSearch search;
  SolveBatch batch;
  bool finished = false;  // under the run's lock
  bool gaveUp = false;
  std::chrono::steady_clock::time_point started;
  int rating = 0;
};

class GradeRun {
 public:
  GradeRun(std::span<const Puzzle> puzzles, int threads, std::optional<double> timeoutSeconds)
      : timeoutSeconds_(timeoutSeconds),
        work_(puzzles.size()),
        inFlight_(static_cast<std::size_t>(std::max(1, threads)) * kPuzzlesPerThread),
        start_(std::chrono::steady_clock::now()) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      PuzzleWork& item = *(work_[i] = std::make_unique<PuzzleWork>());
      item.batch.puzzle = &puzzles[i];
      item.batch.done = [this, &item](SolveBatch& batch) { roundDone(item, batch); };
    }
    pool_ = std::make_unique<SolvePool>(threads);  // after the work: a thread may call back at once
  }

  void run(const GradeObserver& observer) {
    for (std::size_t i = 0; i < std::min(inFlight_, work_.size()); ++i) startNext();
    std::size_t delivered = 0;
    std::unique_lock lock(mutex_);
    while (delivered < work_.size()) {
      changed_.wait_for(lock, std::chrono::milliseconds(100), [&] { return work_[delivered]->finished; });
      for (; delivered < work_.size() && work_[delivered]->finished; ++delivered) {
        lock.unlock();
        if (observer.graded) observer.graded(delivered, gradeOf(*work_[delivered]));
        lock.lock();
      }
      lock.unlock();
      if (observer.tick) observer.tick(progress());
      lock.lock();
    }
  }

 private:
  void startNext() {
    std::size_t index = 0;
    {
      std::lock_guard lock(mutex_);
      if (started_ == work_.size()) return;
      index = started_++;
    }
    work_[index]->started = std::chrono::steady_clock::now();
    submitRound(*work_[index]);
  }

  void submitRound(PuzzleWork& item) {
    const auto round = item.search.round();
    item.batch.sets.assign(round.begin(), round.end());
    pool_->submit(item.batch);
  }

  // On the pool thread that brought in the round's last outcome.
  void roundDone(PuzzleWork& item, SolveBatch& batch) {
    item.search.record(batch.outcomes);
    item.gaveUp = !item.search.finished() && outOfTime(item);
    if (!item.search.finished() && !item.gaveUp) return submitRound(item);
    batch.release();
    item.rating = solveAndReport(*batch.puzzle, Logic::Killer, kAllSwitches).rating;
    {
      std::lock_guard lock(mutex_);
      item.finished = true;
      ++finishedCount_;
    }
    changed_.notify_one();
    startNext();
  }

  bool outOfTime(const PuzzleWork& item) const {
    return timeoutSeconds_ &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - item.started).count() >= *timeoutSeconds_;
  }

  PuzzleGrade gradeOf(const PuzzleWork& item) const {
    return PuzzleGrade{item.search.result(), static_cast<double>(item.batch.busyNanoseconds.load()) / 1e6, item.gaveUp,
                       timeoutSeconds_.value_or(0), item.rating};
  }

  GradeProgress progress() {
    GradeProgress figures;
    {
      std::lock_guard lock(mutex_);
      figures.puzzlesDone = finishedCount_;
    }
    figures.puzzles = static_cast<int>(work_.size());
    figures.solvesDone = pool_->solvesDone();
    figures.solvesQueued = pool_->solvesQueued();
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return figures;
  }

  // Puzzles under way at a time: enough to keep every thread busy between the rounds of a search, few enough
  // that the set-up puzzles stay small in memory and the grades come out early, in order.
  static constexpr int kPuzzlesPerThread = 4;

  std::optional<double> timeoutSeconds_;
  std::vector<std::unique_ptr<PuzzleWork>> work_;
  std::size_t inFlight_;
  std::size_t started_ = 0;  // under the lock
  std::chrono::steady_clock::time_point start_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int finishedCount_ = 0;
  std::unique_ptr<SolvePool> pool_;  // last: its threads stop before the work they point into goes
};

}  // namespace

void gradePuzzles(std::span<const Puzzle> puzzles, int threads, const GradeObserver& observer,
                  std::optional<double> timeoutSeconds) {
  GradeRun(puzzles, threads, timeoutSeconds).run(observer);
}

}  // namespace ks
