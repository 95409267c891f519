/*
 * Global new and delete built on malloc and free, with an atomic flag that decides whether a call
 * to new is counted.
 */
#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ks::test {

void startCountingAllocations() {
  allocations = 0;
  counting = true;
}

int stopCountingAllocations() {
  counting = false;
  return allocations.exchange(0);
}

}  // namespace ks::test
