#pragma once
// The board's shared types: digit masks, cell addressing, the candidate cube and the cage map.

#include <array>
#include <cstdint>

namespace ks {

inline constexpr int kSide = 9;
inline constexpr int kCells = 81;
inline constexpr int kMaxCage = 99;
inline constexpr int kFullTotal = 729;  // every digit open in every cell

// Bit d (1..9) of a DigitMask is set while digit d is open.
using DigitMask = std::uint16_t;
inline constexpr DigitMask kAllDigits = 0x3FE;
inline constexpr DigitMask digitBit(int d) { return static_cast<DigitMask>(1u << d); }

inline constexpr int cellIndex(int column, int row) { return column * kSide + row; }

// Number of set bits among bits 0..9 of a mask: the digits of a DigitMask, or the places of any other nine-bit
// mask. A table, because without a popcount instruction std::popcount becomes a library call, and the
// techniques count in their innermost loops.
namespace detail {
struct DigitCounts {
  std::array<std::uint8_t, 1024> of{};
  constexpr DigitCounts() {
    for (unsigned m = 1; m < 1024; ++m) of[m] = static_cast<std::uint8_t>(of[m >> 1] + (m & 1u));
  }
};
inline constexpr DigitCounts kDigitCounts{};
}  // namespace detail
inline constexpr int digitCount(DigitMask m) { return detail::kDigitCounts.of[m & 0x3FF]; }

// Per cell: slot 0, the placed digit (0 while unsolved), and the open flags of digits 1..9 as a bit mask.
class CandidateCube {
 public:
  int placed(int column, int row) const { return placed_[cellIndex(column, row)]; }
  bool isOpen(int column, int row, int d) const { return (open_[cellIndex(column, row)] & digitBit(d)) != 0; }
  DigitMask openMask(int column, int row) const { return open_[cellIndex(column, row)]; }
  int openCount(int column, int row) const;

  void remove(int column, int row, int d) { open_[cellIndex(column, row)] &= static_cast<DigitMask>(~digitBit(d)); }
  void keepOnly(int column, int row, DigitMask keep) { open_[cellIndex(column, row)] &= keep; }

  // Only digit placement and the reset write these.
  void setPlaced(int column, int row, int d) { placed_[cellIndex(column, row)] = static_cast<std::uint8_t>(d); }
  void setOpenMask(int column, int row, DigitMask m) { open_[cellIndex(column, row)] = m; }

  // Raw cells, indexed by cellIndex, for the quarter turn and bulk scans.
  std::array<DigitMask, kCells>& openCells() { return open_; }
  std::array<std::uint8_t, kCells>& placedCells() { return placed_; }
  const std::array<DigitMask, kCells>& openCells() const { return open_; }
  const std::array<std::uint8_t, kCells>& placedCells() const { return placed_; }

  bool operator==(const CandidateCube&) const = default;

 private:
  std::array<DigitMask, kCells> open_{};
  std::array<std::uint8_t, kCells> placed_{};
};

// Cage number per cell, indexed (column, row); 0 = no cage.
class CageMap {
 public:
  int at(int column, int row) const { return cage_[cellIndex(column, row)]; }
  void set(int column, int row, int cage) { cage_[cellIndex(column, row)] = static_cast<std::uint8_t>(cage); }
  std::array<std::uint8_t, kCells>& cells() { return cage_; }
  const std::array<std::uint8_t, kCells>& cells() const { return cage_; }
  bool operator==(const CageMap&) const = default;

 private:
  std::array<std::uint8_t, kCells> cage_{};
};

}  // namespace ks
