/*
 * Gathers each cage's digits and sum in one pass over the cells, comparing each cell with its row,
 * column and box on the way, and checks the sums last.
 */
#include "support/SolvesPuzzle.h"

#include <array>

namespace ks::test {

bool solvesPuzzle(const SolvedGrid& grid, const Puzzle& puzzle) {
  CageSums sums{};
  std::array<unsigned, kMaxCage + 1> cageDigits{};
  for (int cell = 0; cell < kCells; ++cell) {
    const int digit = grid[cell];
    if (digit < 1 || digit > 9) return false;
    const int cage = puzzle.cageMap.cells()[cell];
    // Cells with cage number 0 may repeat digits, and their sum is not compared, since the last
    // loop starts at 1.
    if (cage != 0 && (cageDigits[cage] & (1u << digit)) != 0) return false;
    cageDigits[cage] |= 1u << digit;
    sums[cage] += digit;
    for (int other = 0; other < kCells; ++other) {
      const bool sameHouse = other / 9 == cell / 9 || other % 9 == cell % 9 ||
                             (other / 27 == cell / 27 && (other % 9) / 3 == (cell % 9) / 3);
      if (other != cell && sameHouse && grid[other] == digit) return false;
    }
  }
  for (int cage = 1; cage <= puzzle.cageCount; ++cage)
    if (cageDigits[cage] != 0 && sums[cage] != puzzle.cageSums[cage]) return false;
  return true;
}

}  // namespace ks::test
