#pragma once
// The cells of one cage as the cage map stands now, turned or not: one comparison of the whole map instead of
// a test per cell. A placement clears its digit from every cell of its cage, on whichever board it stands.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Board.h"
#include "core/CellSet.h"

namespace ks {

inline CellSet cellsOfCage(const CageMap& map, int cage) {
  const std::uint8_t* cells = map.cells().data();
  CellSet set;
#if defined(__SSE2__)
  // Cells 0..79 in five blocks of sixteen, cell 80 by itself.
  const __m128i wanted = _mm_set1_epi8(static_cast<char>(cage));
  std::uint64_t block[5];
  for (int b = 0; b < 5; ++b) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 16 * b));
    block[b] = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
  }
  set.low = block[0] | block[1] << 16 | block[2] << 32 | block[3] << 48;
  set.high = block[4] | std::uint64_t{cells[80] == cage} << 16;
#else
  for (int cell = 0; cell < kCells; ++cell)
    if (cells[cell] == cage) set.add(cell);
#endif
  return set;
}

}  // namespace ks
