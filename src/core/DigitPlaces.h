#pragma once
// Turning nine cells' open digits around into each digit's open places among those cells: the 9 x 9 bit
// table "cell p holds digit d" read the other way. Hidden singles, hidden subsets, the fish and the cage
// sweep all need it once per unit, so it is done with word-wide bit moves instead of 81 single tests.

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/BoxWalks.h"
#include "core/SolverState.h"

namespace ks {

using PlaceBits = std::uint16_t;  // bit p: place p (0..8) of the nine cells

// Entry d (1..9): the places p whose mask has digit d open. Entry 0 is unused and 0.
using PlacesOfDigits = std::array<PlaceBits, 10>;

namespace detail {

// Transposes the 8 x 8 bit matrix whose row r is byte r and whose column c is bit c of each byte.
constexpr std::uint64_t transposeBits8x8(std::uint64_t x) {
  std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAULL;
  x = x ^ t ^ (t << 7);
  t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCULL;
  x = x ^ t ^ (t << 14);
  t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ULL;
  return x ^ t ^ (t << 28);
}

}  // namespace detail

// The 8 x 8 core (places 0..7, digits 1..8) goes through one transposition; place 8 and digit 9 are the
// border row and column, added bit by bit.
constexpr PlacesOfDigits placesOfDigitsPortable(const std::array<DigitMask, kSide>& open) {
  std::uint64_t core = 0;
  for (int p = 0; p < 8; ++p) core |= std::uint64_t{(open[p] >> 1) & 0xFFu} << (8 * p);
  core = detail::transposeBits8x8(core);
  PlacesOfDigits places{};
  for (int d = 1; d <= 8; ++d)
    places[d] = static_cast<PlaceBits>(((core >> (8 * (d - 1))) & 0xFFu) | (((open[8] >> d) & 1u) << 8));
  PlaceBits nine = 0;
  for (int p = 0; p < kSide; ++p) nine = static_cast<PlaceBits>(nine | (((open[p] >> 9) & 1u) << p));
  places[9] = nine;
  return places;
}

#if defined(__SSE2__)
// Places 0..7 sit in the eight 16-bit lanes of one register. Shifting digit d's bit into each lane's sign
// bit and packing the lanes to bytes (signed saturation keeps the sign) lets one movemask read the digit's
// eight places at once; place 8 is added by hand.
inline PlacesOfDigits placesOfDigits(const std::array<DigitMask, kSide>& open) {
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(open.data()));
  PlacesOfDigits places{};
  for (int d = 1; d <= 9; ++d) {
    const __m128i signs = _mm_sll_epi16(lanes, _mm_cvtsi32_si128(15 - d));
    const int low = _mm_movemask_epi8(_mm_packs_epi16(signs, signs)) & 0xFF;
    places[d] = static_cast<PlaceBits>(low | (((open[8] >> d) & 1u) << 8));
  }
  return places;
}
#else
inline PlacesOfDigits placesOfDigits(const std::array<DigitMask, kSide>& open) { return placesOfDigitsPortable(open); }
#endif

// The open digits of nine cells by place, cellOf(p) being the cell at place p.
template <typename CellOf>
std::array<DigitMask, kSide> openMasksAlong(const CandidateCube& cube, CellOf cellOf) {
  std::array<DigitMask, kSide> open{};
  for (int p = 0; p < kSide; ++p) {
    const CellAt c = cellOf(p);
    open[p] = cube.openMask(c.column, c.row);
  }
  return open;
}

// The places are the rows 0..8 of column x.
inline PlacesOfDigits placesInColumn(const CandidateCube& cube, int column) {
  return placesOfDigits(openMasksAlong(cube, [column](int row) { return CellAt{column, row}; }));
}

}  // namespace ks
