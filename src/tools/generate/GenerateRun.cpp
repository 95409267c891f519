#include "tools/generate/GenerateRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ks {

namespace {

class GenerateRun {
 public:
  explicit GenerateRun(const GenerateBatch& batch)
      : batch_(batch), results_(static_cast<std::size_t>(batch.count)), start_(std::chrono::steady_clock::now()) {}

  void run(const GenerateObserver& observer) {
    std::vector<std::thread> threads;
    const int count = std::clamp(batch_.threads, 1, std::max(1, batch_.count));
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { work(); });
    std::size_t delivered = 0;
    std::unique_lock lock(mutex_);
    while (delivered < results_.size()) {
      changed_.wait_for(lock, std::chrono::milliseconds(100), [&] { return results_[delivered].has_value(); });
      for (; delivered < results_.size() && results_[delivered]; ++delivered) {
        lock.unlock();
        if (observer.made) observer.made(static_cast<int>(delivered), *results_[delivered]);
        lock.lock();
      }
      const GradeProgress figures = progress();
      lock.unlock();
      if (observer.tick) observer.tick(figures);
      lock.lock();
    }
    lock.unlock();
    for (std::thread& thread : threads) thread.join();
  }

 private:
  void work() {
    PuzzleGenerator generator(batch_.request);
    LogicCheck logic;
    for (;;) {
      const int offset = next_.fetch_add(1);
      if (offset >= batch_.count) return;
      const std::uint64_t index = batch_.start + static_cast<std::uint64_t>(offset);
      GenerateOutcome outcome = generator.make(batch_.seed, index);
      GenerateResult result = GenerateGiveUp{};
      if (const auto* made = std::get_if<GeneratedPuzzle>(&outcome))
        result = reportOn(batch_.seed, index, *made, batch_.request.target, logic);
      else
        result = std::get<GenerateGiveUp>(outcome);
      {
        std::lock_guard lock(mutex_);
        results_[static_cast<std::size_t>(offset)] = std::move(result);
        ++done_;
      }
      changed_.notify_one();
    }
  }

  // Under the lock.
  GradeProgress progress() const {
    GradeProgress figures;
    figures.puzzlesDone = done_;
    figures.puzzles = batch_.count;
    figures.solvesDone = done_;
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    figures.items = "puzzles";
    figures.work = "puzzles";
    return figures;
  }

  const GenerateBatch& batch_;
  std::vector<std::optional<GenerateResult>> results_;  // under the lock
  int done_ = 0;                                        // under the lock
  std::atomic<int> next_{0};
  std::chrono::steady_clock::time_point start_;
  std::mutex mutex_;
  std::condition_variable changed_;
};

}  // namespace

void generatePuzzles(const GenerateBatch& batch, const GenerateObserver& observer) { GenerateRun(batch).run(observer); }

}  // namespace ks
