#pragma once
// Sets of digit sets: bit s of a DigitSets is the digit set s (bit k of s for the k-th digit in use), all 512
// of them in eight words. Adding a digit to every set that lacks it, or taking it out of every set that has
// it, is a few shifts: within a word for digits 0..5, whole words for 6..8. When only n digits are in use, the
// sets fit 2^(n-6) words (one word for six digits or fewer): DigitSets<N> holds N words.

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Board.h"

namespace ks {

// Like std::array, left unset unless initialised (`DigitSets<N> sets{};` is empty): the supports keep a row
// of them for up to nine cells and use only as many as the rule has (measured: zeroing the whole row cost
// about 3 % of a search).
template <std::size_t N = 8>
struct DigitSets {
  std::array<std::uint64_t, N> words;

  void add(unsigned set) { words[set / 64] |= std::uint64_t{1} << (set % 64); }
};

namespace digitsets {

// The set positions within a word whose bit d (d < 6) is clear.
inline constexpr std::array<std::uint64_t, 6> kLacking{0x5555555555555555u, 0x3333333333333333u, 0x0F0F0F0F0F0F0F0Fu,
                                                       0x00FF00FF00FF00FFu, 0x0000FFFF0000FFFFu, 0x00000000FFFFFFFFu};

template <std::size_t N>
bool empty(const DigitSets<N>& sets) {
  std::uint64_t any = 0;
  for (std::size_t w = 0; w < N; ++w) any |= sets.words[w];
  return any == 0;
}

// Every set of `from` that holds digit d (0..8), with d taken out, or-ed into `to`.
template <std::size_t N>
void orWithoutDigit(const DigitSets<N>& from, int d, DigitSets<N>& to) {
#if defined(__SSE2__)
  // Four words or more go two at a time (measured: about a sixth less time with nine digits in use; with two
  // words it was slower).
  if (N >= 4 && d < 6) {
    const __m128i holding = _mm_set1_epi64x(static_cast<long long>(~kLacking[static_cast<std::size_t>(d)]));
    const __m128i shift = _mm_cvtsi32_si128(1 << d);
    for (std::size_t w = 0; w + 1 < N; w += 2) {
      const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&from.words[w]));
      __m128i* out = reinterpret_cast<__m128i*>(&to.words[w]);
      _mm_storeu_si128(out, _mm_or_si128(_mm_loadu_si128(out), _mm_srl_epi64(_mm_and_si128(word, holding), shift)));
    }
    return;
  }
#endif
  if (d < 6) {
    const std::uint64_t lacking = kLacking[static_cast<std::size_t>(d)];
    const int shift = 1 << d;
    for (std::size_t w = 0; w < N; ++w) to.words[w] |= (from.words[w] & ~lacking) >> shift;
    return;
  }
  const std::size_t step = std::size_t{1} << (d - 6);
  for (std::size_t w = 0; w + step < N; ++w)
    if ((w & step) == 0) to.words[w] |= from.words[w + step];
}

// Every set of `from` that lacks digit d (0..8), with d added, that `within` holds, or-ed into `to`; false
// when there is none.
template <std::size_t N>
bool orWithDigitWithin(const DigitSets<N>& from, int d, const DigitSets<N>& within, DigitSets<N>& to) {
#if defined(__SSE2__)
  // Two words at a time, as in orWithoutDigit.
  if (N >= 4 && d < 6) {
    const __m128i lacking = _mm_set1_epi64x(static_cast<long long>(kLacking[static_cast<std::size_t>(d)]));
    const __m128i shift = _mm_cvtsi32_si128(1 << d);
    __m128i any = _mm_setzero_si128();
    for (std::size_t w = 0; w + 1 < N; w += 2) {
      const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&from.words[w]));
      const __m128i allowed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&within.words[w]));
      const __m128i both = _mm_and_si128(_mm_sll_epi64(_mm_and_si128(word, lacking), shift), allowed);
      any = _mm_or_si128(any, both);
      __m128i* out = reinterpret_cast<__m128i*>(&to.words[w]);
      _mm_storeu_si128(out, _mm_or_si128(_mm_loadu_si128(out), both));
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) != 0xFFFF;
  }
#endif
  std::uint64_t any = 0;
  if (d < 6) {
    const std::uint64_t lacking = kLacking[static_cast<std::size_t>(d)];
    const int shift = 1 << d;
    for (std::size_t w = 0; w < N; ++w) {
      const std::uint64_t both = ((from.words[w] & lacking) << shift) & within.words[w];
      any |= both;
      to.words[w] |= both;
    }
    return any != 0;
  }
  const std::size_t step = std::size_t{1} << (d - 6);
  for (std::size_t w = 0; w + step < N; ++w) {
    if ((w & step) != 0) continue;
    const std::uint64_t both = from.words[w] & within.words[w + step];
    any |= both;
    to.words[w + step] |= both;
  }
  return any != 0;
}

// The digits every set holds, as bits 0..8 (all nine when there is no set).
template <std::size_t N>
unsigned commonDigits(const DigitSets<N>& sets) {
  unsigned common = 0x1FF;
  for (std::size_t w = 0; w < N; ++w)
    for (std::uint64_t word = sets.words[w]; word != 0; word &= word - 1)
      common &= static_cast<unsigned>(w * 64) + static_cast<unsigned>(__builtin_ctzll(word));
  return common;
}

}  // namespace digitsets

}  // namespace ks
