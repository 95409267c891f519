#pragma once
// Turning nine cells' open digits around into each digit's open places among those cells: the 9 x 9 bit
// table "cell p holds digit d" read the other way. Hidden singles, hidden subsets, the fish and the cage
// sweep all need it once per unit, so it is done with word-wide bit moves instead of 81 single tests.

#include <array>
#include <cstdint>
#include <cstring>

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
// Places 0..7 sit in the eight 16-bit lanes of one register. Their low bytes (digits 1..7) form an 8 x 8 bit
// matrix that one transposition turns into the places of each of those digits; digits 8 and 9 are read by
// moving their bit into each lane's sign bit and packing the lanes to bytes (signed saturation keeps the sign)
// so that one movemask takes the eight places at once. Place 8 is spread over the digits' lanes by comparing
// its mask with each lane's own digit bit.
inline PlacesOfDigits placesOfDigits(const std::array<DigitMask, kSide>& open) {
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(open.data()));
  const __m128i lowBytes = _mm_packus_epi16(_mm_and_si128(lanes, _mm_set1_epi16(0xFF)), _mm_setzero_si128());
  std::uint64_t matrix;
  _mm_storel_epi64(reinterpret_cast<__m128i*>(&matrix), lowBytes);
  matrix = detail::transposeBits8x8(matrix);
  __m128i byDigit = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&matrix)), _mm_setzero_si128());
  const __m128i digitBits = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
  const __m128i lastHas =
      _mm_cmpeq_epi16(_mm_and_si128(_mm_set1_epi16(static_cast<short>(open[8])), digitBits), digitBits);
  byDigit = _mm_or_si128(byDigit, _mm_and_si128(lastHas, _mm_set1_epi16(0x100)));
  const __m128i eight = _mm_slli_epi16(lanes, 7);
  const __m128i nine = _mm_slli_epi16(lanes, 6);
  const int placesOfEight = (_mm_movemask_epi8(_mm_packs_epi16(eight, eight)) & 0xFF) | ((open[8] >> 8) & 1) << 8;
  const int placesOfNine = (_mm_movemask_epi8(_mm_packs_epi16(nine, nine)) & 0xFF) | ((open[8] >> 9) & 1) << 8;
  // Digits 1..8 go out in one store, so that the readers' wide loads of entries 1..8 find them whole (the
  // processor cannot forward several small stores into one wide load, and waits for them instead).
  const __m128i oneToEight =
      _mm_or_si128(_mm_srli_si128(byDigit, 2), _mm_slli_si128(_mm_cvtsi32_si128(placesOfEight), 14));
  PlacesOfDigits places;
  places[0] = 0;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(places.data() + 1), oneToEight);
  places[9] = static_cast<PlaceBits>(placesOfNine);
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

// The open digits of column x, rows 0..8: nine neighbours in the cube, copied in one piece. The copy and the
// wide loads that read it later then meet whole, which element-wise stores would not (the processor cannot
// forward several small stores into one wide load and waits for them instead).
inline std::array<DigitMask, kSide> columnOpenMasks(const CandidateCube& cube, int column) {
  std::array<DigitMask, kSide> open;
  std::memcpy(open.data(), cube.openCells().data() + column * kSide, sizeof open);
  return open;
}

// The open digits of the nine cells given by cellIndex, built in a register for the same reason.
inline std::array<DigitMask, kSide> openMasksAt(const CandidateCube& cube,
                                                const std::array<std::uint8_t, kSide>& cells) {
  const DigitMask* o = cube.openCells().data();
  std::array<DigitMask, kSide> open;
#if defined(__SSE2__)
  const __m128i lanes =
      _mm_setr_epi16(static_cast<short>(o[cells[0]]), static_cast<short>(o[cells[1]]), static_cast<short>(o[cells[2]]),
                     static_cast<short>(o[cells[3]]), static_cast<short>(o[cells[4]]), static_cast<short>(o[cells[5]]),
                     static_cast<short>(o[cells[6]]), static_cast<short>(o[cells[7]]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(open.data()), lanes);
  open[8] = o[cells[8]];
#else
  for (int p = 0; p < kSide; ++p) open[p] = o[cells[p]];
#endif
  return open;
}

// The places are the rows 0..8 of column x.
inline PlacesOfDigits placesInColumn(const CandidateCube& cube, int column) {
  return placesOfDigits(columnOpenMasks(cube, column));
}

}  // namespace ks
