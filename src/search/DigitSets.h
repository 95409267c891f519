#pragma once
// Sets of digit sets: bit s of a DigitSets is the digit set s (bit d - 1 of s for digit d), all 512 of them in
// eight words. Adding a digit to every set that lacks it, or taking it out of every set that has it, is a few
// shifts: within a word for digits 1..6, whole words for 7..9. This lets a rule of distinct digits be revised
// cell by cell over all digit sets at once.

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace ks {

struct DigitSets {
  std::array<std::uint64_t, 8> words{};

  bool empty() const {
    std::uint64_t any = 0;
    for (std::uint64_t word : words) any |= word;
    return any == 0;
  }
  bool has(unsigned set) const { return ((words[set / 64] >> (set % 64)) & 1u) != 0; }
  void add(unsigned set) { words[set / 64] |= std::uint64_t{1} << (set % 64); }
};

namespace digitsets {

// The set positions within a word whose bit d (d < 6) is clear.
inline constexpr std::array<std::uint64_t, 6> kLacking{0x5555555555555555u, 0x3333333333333333u, 0x0F0F0F0F0F0F0F0Fu,
                                                       0x00FF00FF00FF00FFu, 0x0000FFFF0000FFFFu, 0x00000000FFFFFFFFu};

// Every set of `from` that lacks digit bit d (0..8), with d added, or-ed into `to`.
inline void orWithDigit(const DigitSets& from, int d, DigitSets& to) {
  if (d < 6) {
    const std::uint64_t lacking = kLacking[static_cast<std::size_t>(d)];
    const int shift = 1 << d;
    for (std::size_t w = 0; w < 8; ++w) to.words[w] |= (from.words[w] & lacking) << shift;
    return;
  }
  const std::size_t step = std::size_t{1} << (d - 6);
  for (std::size_t w = 0; w < 8; ++w)
    if ((w & step) == 0) to.words[(w + step) & 7] |= from.words[w];
}

// Every set of `from` that holds digit bit d (0..8), with d taken out, or-ed into `to`.
inline void orWithoutDigit(const DigitSets& from, int d, DigitSets& to) {
  if (d < 6) {
    const std::uint64_t lacking = kLacking[static_cast<std::size_t>(d)];
    const int shift = 1 << d;
    for (std::size_t w = 0; w < 8; ++w) to.words[w] |= (from.words[w] & ~lacking) >> shift;
    return;
  }
  const std::size_t step = std::size_t{1} << (d - 6);
  for (std::size_t w = 0; w < 8; ++w)
    if ((w & step) == 0) to.words[w] |= from.words[(w + step) & 7];
}

inline DigitSets intersection(const DigitSets& a, const DigitSets& b) {
  DigitSets out;
  for (std::size_t w = 0; w < 8; ++w) out.words[w] = a.words[w] & b.words[w];
  return out;
}

// The digits every set holds, as a DigitMask (kAllDigits when there is no set).
inline DigitMask commonDigits(const DigitSets& sets) {
  unsigned common = 0x1FF;
  for (std::size_t w = 0; w < 8; ++w)
    for (std::uint64_t word = sets.words[w]; word != 0; word &= word - 1)
      common &= static_cast<unsigned>(w * 64) + static_cast<unsigned>(__builtin_ctzll(word));
  return static_cast<DigitMask>(common << 1);
}

}  // namespace digitsets

}  // namespace ks
