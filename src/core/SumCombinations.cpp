#include "core/SumCombinations.h"

#include <array>
#include <bit>

namespace ks {

namespace {

inline constexpr int kMaxPerSum = 12;  // the most sets any (size, sum) has: 4 or 5 digits adding up to 20 or 25

struct CombinationTable {
  std::array<std::array<std::array<DigitMask, kMaxPerSum>, 46>, 10> sets{};
  std::array<std::array<int, 46>, 10> counts{};
};

constexpr CombinationTable buildTable() {
  CombinationTable table;
  for (unsigned bits = 0; bits < 512; ++bits) {
    int size = std::popcount(bits);
    int sum = 0;
    for (int d = 1; d <= 9; ++d)
      if ((bits & (1u << (d - 1))) != 0) sum += d;
    int& count = table.counts[size][sum];
    table.sets[size][sum][count] = static_cast<DigitMask>(bits << 1);
    ++count;  // overflowing kMaxPerSum would be an out-of-range write, which fails constant evaluation
  }
  return table;
}

constexpr CombinationTable kTable = buildTable();

}  // namespace

std::span<const DigitMask> sumCombinations(int size, int sum) {
  if (size < 0 || size > 9 || sum < 0 || sum > 45) return {};
  const auto& sets = kTable.sets[size][sum];
  return {sets.data(), static_cast<std::size_t>(kTable.counts[size][sum])};
}

}  // namespace ks
