#include "tools/generate/SolvedGridMaker.h"

#include <array>
#include <bit>

namespace ks {

namespace {

int boxOf(int cell) { return cell / kSide / 3 * 3 + cell % kSide / 3; }

// Fills the cells in index order, each with its open digits in a random order, backing up when a cell has
// none left. Every grid can come out; a fill rarely backs up more than a few hundred steps.
class GridFill {
 public:
  explicit GridFill(PuzzleRandom& random) : random_(random) {}

  SolvedGrid run() {
    fill(0);
    return grid_;
  }

 private:
  bool fill(int cell) {
    if (cell == kCells) return true;
    const int column = cell / kSide, row = cell % kSide, box = boxOf(cell);
    const DigitMask open = static_cast<DigitMask>(kAllDigits & ~(columns_[column] | rows_[row] | boxes_[box]));
    std::array<int, 9> digits{};
    int count = 0;
    for (DigitMask m = open; m != 0; m &= static_cast<DigitMask>(m - 1)) digits[count++] = std::countr_zero(m);
    random_.shuffle(std::span<int>(digits.data(), static_cast<std::size_t>(count)));
    for (int i = 0; i < count; ++i) {
      const DigitMask bit = digitBit(digits[i]);
      columns_[column] |= bit, rows_[row] |= bit, boxes_[box] |= bit;
      grid_[cell] = static_cast<std::uint8_t>(digits[i]);
      if (fill(cell + 1)) return true;
      columns_[column] &= static_cast<DigitMask>(~bit), rows_[row] &= static_cast<DigitMask>(~bit),
          boxes_[box] &= static_cast<DigitMask>(~bit);
    }
    return false;
  }

  PuzzleRandom& random_;
  SolvedGrid grid_{};
  std::array<DigitMask, kSide> columns_{}, rows_{}, boxes_{};
};

}  // namespace

SolvedGrid makeSolvedGrid(PuzzleRandom& random) { return GridFill(random).run(); }

}  // namespace ks
