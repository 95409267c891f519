#pragma once
// Items 0..count-1 worked on by several threads and handed on in index order: what a batch tool (solve,
// generate) needs so that its output does not depend on the number of threads.

#include <functional>

namespace ks {

struct InOrderRun {
  int count = 0;
  int threads = 1;  // at least one is used, and no more than there are items
  // Made once on each thread (so a worker can keep its own scratch), then called for every item it takes.
  std::function<std::function<void(int item)>()> makeWorker;
  // On the calling thread, for items 0, 1, 2, ... in order, each once its work is done.
  std::function<void(int item)> deliver;
  // On the calling thread about ten times a second while it waits, and after each round of deliveries, with
  // the number of items done so far.
  std::function<void(int done)> tick;
};

// Returns when every item has been delivered and every thread has ended.
void runInOrder(const InOrderRun& run);

}  // namespace ks
