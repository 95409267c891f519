#pragma once
// The solver's words, used the same way in every file:
//
//   cell    One of the 81 squares, addressed (column, row), both 0..8; column 0 at the left, row 0 at the top.
//           Every table takes the column first. In a puzzle file the line is the row.
//   unit    Nine cells that must hold each digit 1..9 once: a column, a row or a 3 x 3 box.
//   box     A 3 x 3 block; cells share a box when column / 3 and row / 3 agree. Techniques walk the boxes in
//           different orders; deductions/BoxWalks.h names and draws each walk.
//   segment The three columns of a box, or the three box-rows of a column (box/line interactions).
//   group   Cells whose digits differ and add up to a known sum: a cage, or an innie/outie group.
//   orientation  The board as stored, or turned a quarter turn clockwise (turnBoard). Column techniques reach
//           the rows by running again on the turned board; between passes the board is always as stored.

#include <array>
#include <cstdint>

#include "deductions/DerivedTables.h"
#include "deductions/SumGroup.h"
#include "shell/TechniqueSwitches.h"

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
  int placed(int x, int y) const { return placed_[cellIndex(x, y)]; }
  bool isOpen(int x, int y, int d) const { return (open_[cellIndex(x, y)] & digitBit(d)) != 0; }
  DigitMask openMask(int x, int y) const { return open_[cellIndex(x, y)]; }
  int openCount(int x, int y) const;

  void remove(int x, int y, int d) { open_[cellIndex(x, y)] &= static_cast<DigitMask>(~digitBit(d)); }
  void keepOnly(int x, int y, DigitMask keep) { open_[cellIndex(x, y)] &= keep; }

  // Only digit placement and the reset write these.
  void setPlaced(int x, int y, int d) { placed_[cellIndex(x, y)] = static_cast<std::uint8_t>(d); }
  void setOpenMask(int x, int y, DigitMask m) { open_[cellIndex(x, y)] = m; }

  // Raw cells, indexed by cellIndex, for the quarter turn and bulk scans.
  std::array<DigitMask, kCells>& openCells() { return open_; }
  std::array<std::uint8_t, kCells>& placedCells() { return placed_; }
  const std::array<DigitMask, kCells>& openCells() const { return open_; }

  bool operator==(const CandidateCube&) const = default;

 private:
  std::array<DigitMask, kCells> open_{};
  std::array<std::uint8_t, kCells> placed_{};
};

// Cage number per cell, indexed (column, row); 0 = no cage.
class CageMap {
 public:
  int at(int x, int y) const { return cage_[cellIndex(x, y)]; }
  void set(int x, int y, int cage) { cage_[cellIndex(x, y)] = static_cast<std::uint8_t>(cage); }
  std::array<std::uint8_t, kCells>& cells() { return cage_; }
  const std::array<std::uint8_t, kCells>& cells() const { return cage_; }
  bool operator==(const CageMap&) const = default;

 private:
  std::array<std::uint8_t, kCells> cage_{};
};

struct SolverState {
  // The puzzle as loaded; only the quarter turn moves CageMap entries, and it always puts them back.
  CageMap cageMap;
  std::array<int, kMaxCage + 1> cageSums{};  // entry 0 unused; int so that sums of many cages cannot overflow
  int cageCount = 0;

  // The working state of a solve.
  CandidateCube cube;
  int candidateTotal = kFullTotal;
  bool cageLayoutComplete = false;
  bool fatal = false;

  TechniqueSwitches switches;

  // Scratch and derived tables of the deductions; fixed size so that a solve never allocates.
  SumGroup sumGroup;
  DerivedTables derived;
};

// Opens every digit in every cell and clears every placed digit; candidateTotal = 729.
void resetCandidates(SolverState& state);

// Sum of the open flags of all cells.
int countCandidates(const SolverState& state);

}  // namespace ks
