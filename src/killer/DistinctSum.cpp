/*
 * Finds the digits each cell can take by working over the 512 digit sets rather than over single
 * assignments. A forward pass marks the sets the first k cells can use up; a backward pass starts
 * from the full sets with the right sum and keeps only digits on a complete path. The plain sum is
 * the split with an empty part.
 */
#include "killer/DistinctSum.h"

#include <array>
#include <cstdint>

namespace ks {

namespace {

// Digit sets as nine-bit numbers (bit d - 1 for digit d), listed by their size, with their sums.
struct SetsBySize {
  // 126 is the most sets of one size: 9 choose 4, and equally 9 choose 5.
  std::array<std::array<std::uint16_t, 126>, 10> sets{};
  std::array<int, 10> count{};
  std::array<std::uint8_t, 512> sum{};
  constexpr SetsBySize() {
    for (unsigned m = 0; m < 512; ++m) {
      int size = 0, total = 0;
      for (int d = 1; d <= 9; ++d)
        if ((m >> (d - 1)) & 1u) ++size, total += d;
      sum[m] = static_cast<std::uint8_t>(total);
      sets[size][count[size]++] = static_cast<std::uint16_t>(m);
    }
  }
};
constexpr SetsBySize kSets{};

}  // namespace

PartSums distinctSplitSupports(std::span<const DigitMask> candidates, int partSize, int sum, PartSums allowed,
                               std::span<DigitMask> supports) {
  const int n = static_cast<int>(candidates.size());
  // Cleared first, so that each early return of 0 leaves no supports behind.
  for (int i = 0; i < n; ++i) supports[i] = 0;
  if (n == 0) return sum == 0 ? PartSums{1} : PartSums{0};
  if (n > kMaxDistinctCells || sum < 1 || sum > 45 || partSize < 0 || partSize > n) return 0;

  // reach[k][m]: the first k cells can take exactly the digits m (within the sum, the first partSize within an
  // allowed part sum); then live[k][m]: and the other cells can complete m to the sum.
  std::array<std::array<bool, 512>, kMaxDistinctCells + 1> reach{};
  reach[0][0] = true;
  for (int k = 0; k < n; ++k) {
    const unsigned open = (candidates[k] >> 1) & 0x1FFu;
    for (int s = 0; s < kSets.count[k]; ++s) {
      const unsigned m = kSets.sets[k][s];
      if (!reach[k][m]) continue;
      for (unsigned free = open & ~m; free != 0; free &= free - 1) {
        const unsigned next = m | (free & (0u - free));
        if (kSets.sum[next] > sum) continue;
        if (k + 1 == partSize && ((allowed >> kSets.sum[next]) & 1u) == 0) continue;
        reach[k + 1][next] = true;
      }
    }
  }
  // The check at k + 1 == partSize never sees an empty part, whose sum is 0.
  if (partSize == 0 && (allowed & 1u) == 0) return 0;
  std::array<bool, 512> live{};
  bool any = false;
  for (int s = 0; s < kSets.count[n]; ++s) {
    const unsigned m = kSets.sets[n][s];
    if (reach[n][m] && kSets.sum[m] == sum) live[m] = any = true;
  }
  if (!any) return 0;
  // A part that is the whole group is not met at k == partSize below, so its sum is entered here.
  PartSums parts = partSize == n ? PartSums{1} << sum : 0;
  for (int k = n - 1; k >= 0; --k) {
    const unsigned open = (candidates[k] >> 1) & 0x1FFu;
    std::array<bool, 512> before{};
    DigitMask used = 0;
    for (int s = 0; s < kSets.count[k]; ++s) {
      const unsigned m = kSets.sets[k][s];
      if (!reach[k][m]) continue;
      for (unsigned free = open & ~m; free != 0; free &= free - 1) {
        const unsigned bit = free & (0u - free);
        // live holds the sets of k + 1 cells that can be completed. For {1,2} and {1,2,3} with sum
        // 4, only {1,3} is live at the end, so the second cell keeps 3 and the first keeps 1.
        if (!live[m | bit]) continue;
        before[m] = true;
        used |= static_cast<DigitMask>(bit << 1);
        if (k == partSize) parts |= PartSums{1} << kSets.sum[m];
      }
    }
    supports[k] = used;
    live = before;
  }
  return parts;
}

bool distinctSumSupports(std::span<const DigitMask> candidates, int sum, std::span<DigitMask> supports) {
  return distinctSplitSupports(candidates, 0, sum, 1, supports) != 0;
}

}  // namespace ks
