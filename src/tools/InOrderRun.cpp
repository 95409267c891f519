/*
 * Worker threads take item numbers from a shared atomic counter and mark each finished item under
 * the mutex, while the calling thread waits on the condition variable and delivers finished items
 * in index order. An item that finishes early stays marked in `done` until every lower one has
 * been delivered. The threads are joined after the last delivery.
 */
#include "tools/InOrderRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace ks {

void runInOrder(const InOrderRun& run) {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<bool> done(static_cast<std::size_t>(std::max(run.count, 0)), false);  // under the lock
  int doneCount = 0;                                                                // under the lock
  std::atomic<int> next{0};
  const auto work = [&] {
    const std::function<void(int)> worker = run.makeWorker();
    for (int item = next++; item < run.count; item = next++) {
      worker(item);
      {
        std::lock_guard lock(mutex);
        done[static_cast<std::size_t>(item)] = true;
        ++doneCount;
      }
      changed.notify_one();
    }
  };
  std::vector<std::thread> threads;
  // Asking for 8 threads with 3 items gives 3. With no items one thread still starts, makes its
  // worker and ends.
  const int count = std::clamp(run.threads, 1, std::max(1, run.count));
  for (int t = 0; t < count; ++t) threads.emplace_back(work);

  int delivered = 0;
  std::unique_lock lock(mutex);
  while (delivered < run.count) {
    changed.wait_for(lock, std::chrono::milliseconds(100), [&] { return done[static_cast<std::size_t>(delivered)]; });
    // The deliveries and ticks run unlocked, so the workers never wait on output.
    for (; delivered < run.count && done[static_cast<std::size_t>(delivered)]; ++delivered) {
      lock.unlock();
      if (run.deliver) run.deliver(delivered);
      lock.lock();
    }
    // Copied under the lock, because tick runs without it while the workers go on counting.
    const int figures = doneCount;
    lock.unlock();
    if (run.tick) run.tick(figures);
    lock.lock();
  }
  lock.unlock();
  for (std::thread& thread : threads) thread.join();
}

}  // namespace ks
