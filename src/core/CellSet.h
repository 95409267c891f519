#pragma once
// A set of cells as 81 bits (bit cellIndex(column, row)), for testing whole units against a digit's open places at
// once.

#include <bit>
#include <cstdint>

namespace ks {

struct CellSet {
  std::uint64_t low = 0;   // cells 0..63
  std::uint64_t high = 0;  // cells 64..80

  constexpr void add(int cell) {
    if (cell < 64)
      low |= std::uint64_t{1} << cell;
    else
      high |= std::uint64_t{1} << (cell - 64);
  }
  constexpr void drop(int cell) {
    if (cell < 64)
      low &= ~(std::uint64_t{1} << cell);
    else
      high &= ~(std::uint64_t{1} << (cell - 64));
  }
  // Adds the cells 9 * column + row for the rows set in rowBits (bits 0..8): one column of the board.
  constexpr void addColumn(int column, std::uint16_t rowBits) {
    const int first = 9 * column;
    const std::uint64_t bits = rowBits & 0x1FFu;
    if (first >= 64) {
      high |= bits << (first - 64);
      return;
    }
    low |= bits << first;
    if (first > 55) high |= bits >> (64 - first);
  }
  constexpr bool empty() const { return (low | high) == 0; }
  constexpr bool contains(int cell) const {
    return cell < 64 ? ((low >> cell) & 1u) != 0 : ((high >> (cell - 64)) & 1u) != 0;
  }
  // Calls f(cell) for every cell of the set in ascending cellIndex order.
  template <typename F>
  void forEach(F f) const {
    for (std::uint64_t bits = low; bits != 0; bits &= bits - 1) f(std::countr_zero(bits));
    for (std::uint64_t bits = high; bits != 0; bits &= bits - 1) f(64 + std::countr_zero(bits));
  }
  friend constexpr CellSet operator&(CellSet a, CellSet b) { return {a.low & b.low, a.high & b.high}; }
  friend constexpr CellSet operator~(CellSet a) { return {~a.low, ~a.high}; }
  constexpr bool operator==(const CellSet&) const = default;
};

}  // namespace ks
