#pragma once
// The randomness of one generated puzzle. Puzzle K of seed S draws from a std::mt19937_64 started from (S, K)
// alone, so it is the same puzzle on every machine, whatever the thread that makes it or the puzzles made
// before it. The mapping of the engine's words to ranges is ours: the standard distributions may differ
// between libraries, the engine's sequence may not.

#include <cstdint>
#include <random>
#include <span>
#include <utility>

namespace ks {

class PuzzleRandom {
 public:
  PuzzleRandom(std::uint64_t seed, std::uint64_t index) : engine_(startValue(seed, index)) {}

  // Uniform in 0 .. n - 1 (n >= 1): words from the top of the engine's range that would favour the small
  // results are drawn again.
  int below(int n) {
    const auto range = static_cast<std::uint64_t>(n);
    const std::uint64_t unbiased = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t word = engine_();
    while (word >= unbiased) word = engine_();
    return static_cast<int>(word % range);
  }

  // Uniform in low .. high, both included.
  int between(int low, int high) { return low + below(high - low + 1); }

  template <typename T>
  void shuffle(std::span<T> items) {
    for (std::size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[static_cast<std::size_t>(below(static_cast<int>(i)))]);
  }

 private:
  // Neighbouring seeds and indices must not start neighbouring engines: both are spread by a 64-bit mix
  // (splitmix64's finaliser) before they meet.
  static std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  }
  static std::uint64_t startValue(std::uint64_t seed, std::uint64_t index) { return mix(mix(seed) ^ index); }

  std::mt19937_64 engine_;
};

}  // namespace ks
