#pragma once
// A cage layout over a solved grid while it is being shaped: cages merged, cells split off, always connected,
// never with a digit twice, and, when a symmetry is asked for, always mapped onto itself by it (every change
// is made to a cage and to its image together).
//
// A cage is named by the smallest cell it holds (cellIndex), so one partition of the cells always carries the
// same names, whatever way it came about.

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "core/Puzzle.h"
#include "search/ExactSolver.h"

namespace ks {

enum class Symmetry { None, Rotate, Mirror };

using CellBits = std::bitset<kCells>;

class CageLayout {
 public:
  // Every cell its own cage.
  CageLayout(const SolvedGrid& grid, Symmetry symmetry);

  int cageOf(int cell) const { return cageOf_[static_cast<std::size_t>(cell)]; }
  int cageCount() const { return cageCount_; }
  int cellsOf(int cage) const { return size_[static_cast<std::size_t>(cage)]; }
  int sumOf(int cage) const { return sum_[static_cast<std::size_t>(cage)]; }
  DigitMask digitsOf(int cage) const { return digits_[static_cast<std::size_t>(cage)]; }
  int singleCellCages() const;
  int largestCage() const;
  const SolvedGrid& grid() const { return grid_; }

  // The cell that the symmetry maps `cell` onto (itself without one).
  int imageOf(int cell) const;

  // Pairs of different cages that touch side by side, each pair once (smaller name first), in a fixed order.
  std::vector<std::pair<int, int>> touchingPairs() const;

  // Whether the cages a and b (touching) and their images can become one cage each of at most maxCells
  // cells, with no digit twice.
  bool canMerge(int a, int b, int maxCells) const;
  void merge(int a, int b);

  // The cell (and its image) become cages of their own; what is left of their cages falls apart into its
  // connected pieces, each a cage.
  void splitOff(int cell);

  // Moves `cell` (touching cage `target`) into that cage, and its image into the target's image, when every
  // cage stays connected, free of repeated digits and within maxCells, and the layout stays symmetric.
  bool moveCell(int cell, int target, int maxCells);

  // Cages numbered 1.. in reading order of their first cell, sums from the grid.
  Puzzle puzzle() const;

 private:
  struct Joined {
    CellBits cells;
    int size = 0;
    DigitMask digits = 0;
    bool repeats = false;  // two of the cages that go into it share a digit
  };
  // The cages that merging a and b makes: one, or two (a cage's and its image's).
  std::array<Joined, 2> mergedCages(int a, int b, int& made) const;
  // Names and cells of the cages change in three steps: the old cages are emptied, the new ones assigned,
  // then the cages counted.
  void clearCagesOf(const CellBits& cells);
  void assignCage(const CellBits& cells);
  void assignConnectedPieces(CellBits cells);
  void countCages();
  // Takes the cages that `labels` draws (cells with one label form one cage) when they are valid.
  bool relabel(const std::array<std::uint8_t, kCells>& labels, int maxCells);
  bool symmetricLabels(const std::array<std::uint8_t, kCells>& labels) const;

  SolvedGrid grid_;
  Symmetry symmetry_;
  std::array<std::uint8_t, kCells> cageOf_{};
  // By cage name; empty for a name no cage has. The sizes, sums and digits are kept beside the cells: the
  // merge order asks for them of every touching pair, many times a layout.
  std::array<CellBits, kCells> cells_{};
  std::array<std::uint8_t, kCells> size_{};
  std::array<std::uint8_t, kCells> sum_{};
  std::array<DigitMask, kCells> digits_{};
  int cageCount_ = 0;
};

}  // namespace ks
