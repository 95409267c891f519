#include "core/SumCombinations.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ks {

namespace {

inline constexpr int kMaxPerSum = 12;  // the most sets any (size, sum) has: 4 or 5 digits adding up to 20 or 25
// Each list is kept in two registers' width; the entries past its count stay 0, which no test accepts into
// a union (an empty set adds no digit).
inline constexpr int kSlotsPerSum = 16;

struct CombinationTable {
  alignas(16) std::array<std::array<std::array<DigitMask, kSlotsPerSum>, 46>, 10> sets{};
  std::array<std::array<int, 46>, 10> counts{};
  std::array<std::array<CombinationsTouching, 46>, 10> touching{};
};

constexpr CombinationTable buildTable() {
  CombinationTable table;
  for (unsigned bits = 0; bits < 512; ++bits) {
    int size = std::popcount(bits);
    int sum = 0;
    for (int d = 1; d <= 9; ++d)
      if ((bits & (1u << (d - 1))) != 0) sum += d;
    int& count = table.counts[size][sum];
    if (count == kMaxPerSum) throw "more sets than kMaxPerSum";  // fails constant evaluation
    table.sets[size][sum][count] = static_cast<DigitMask>(bits << 1);
    CombinationsTouching& touching = table.touching[size][sum];
    touching.all = static_cast<std::uint16_t>(touching.all | 1u << count);
    for (unsigned digits = 0; digits < 32; ++digits)
      if ((bits & digits) != 0) touching.low[digits] = static_cast<std::uint16_t>(touching.low[digits] | 1u << count);
    for (unsigned digits = 0; digits < 16; ++digits)
      if (((bits >> 5) & digits) != 0)
        touching.high[digits] = static_cast<std::uint16_t>(touching.high[digits] | 1u << count);
    ++count;
  }
  return table;
}

constexpr CombinationTable kTable = buildTable();

bool inTable(int size, int sum) { return size >= 0 && size <= 9 && sum >= 0 && sum <= 45; }

}  // namespace

std::span<const DigitMask> sumCombinations(int size, int sum) {
  if (!inTable(size, sum)) return {};
  const auto& sets = kTable.sets[size][sum];
  return {sets.data(), static_cast<std::size_t>(kTable.counts[size][sum])};
}

const CombinationsTouching& combinationsTouching(int size, int sum) {
  static constexpr CombinationsTouching none{};
  if (!inTable(size, sum)) return none;
  return kTable.touching[static_cast<std::size_t>(size)][static_cast<std::size_t>(sum)];
}

DigitMask digitsOfCombinationsWithin(int size, int sum, DigitMask required, DigitMask reach) {
  if (!inTable(size, sum)) return 0;
  const DigitMask* sets = kTable.sets[size][sum].data();
#if defined(__SSE2__)
  // All sixteen entries at once: an entry counts when it holds every required digit and none outside the reach.
  const __m128i need = _mm_set1_epi16(static_cast<short>(required));
  const __m128i outside = _mm_set1_epi16(static_cast<short>(~reach));
  const __m128i zero = _mm_setzero_si128();
  __m128i digits = zero;
  for (int half = 0; half < 2; ++half) {
    const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(sets + 8 * half));
    const __m128i fits =
        _mm_and_si128(_mm_cmpeq_epi16(_mm_and_si128(c, need), need), _mm_cmpeq_epi16(_mm_and_si128(c, outside), zero));
    digits = _mm_or_si128(digits, _mm_and_si128(c, fits));
  }
  digits = _mm_or_si128(digits, _mm_srli_si128(digits, 8));
  digits = _mm_or_si128(digits, _mm_srli_si128(digits, 4));
  digits = _mm_or_si128(digits, _mm_srli_si128(digits, 2));
  return static_cast<DigitMask>(_mm_cvtsi128_si32(digits));
#else
  DigitMask digits = 0;
  for (int i = 0; i < kTable.counts[size][sum]; ++i)
    if (isCombinationWithin(sets[i], required, reach)) digits |= sets[i];
  return digits;
#endif
}

}  // namespace ks
