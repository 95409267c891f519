/*
 * Keeps a partition of the 81 cells of a solved grid into cages and changes it by merging,
 * splitting and moving cells. Cell sets, sizes, sums and digit masks are stored under the cage's
 * name, its lowest cell, and cageOf_ leads from a cell to that name. merge and splitOff edit these
 * arrays in place: they clear the old cages, assign the new ones and then recount. moveCell
 * instead draws new labels and lets relabel build a second layout, which replaces this one only if
 * all checks pass. puzzle() turns the result into numbered cages with sums.
 */
#include "tools/generate/CageLayout.h"

#include <algorithm>

namespace ks {

namespace {

// Gives -1 for an empty set, so callers that use the result as an index must pass at least one
// cell.
int lowestCell(const CellBits& cells) {
  for (int cell = 0; cell < kCells; ++cell)
    if (cells.test(static_cast<std::size_t>(cell))) return cell;
  return -1;
}

// The cells side by side with `cell` (cellIndex is column * 9 + row).
template <typename Visit>
void forEachNeighbour(int cell, Visit visit) {
  const int column = cell / kSide, row = cell % kSide;
  if (column > 0) visit(cell - kSide);
  if (column < kSide - 1) visit(cell + kSide);
  if (row > 0) visit(cell - 1);
  if (row < kSide - 1) visit(cell + 1);
}

}  // namespace

CageLayout::CageLayout(const SolvedGrid& grid, Symmetry symmetry) : grid_(grid), symmetry_(symmetry) {
  for (int cell = 0; cell < kCells; ++cell) {
    cageOf_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(cell);
    cells_[static_cast<std::size_t>(cell)].set(static_cast<std::size_t>(cell));
    size_[static_cast<std::size_t>(cell)] = 1;
    sum_[static_cast<std::size_t>(cell)] = grid[static_cast<std::size_t>(cell)];
    digits_[static_cast<std::size_t>(cell)] = digitBit(grid[static_cast<std::size_t>(cell)]);
  }
  cageCount_ = kCells;
}

// Rotate sends column c, row r to 8 - c, 8 - r, which is 80 - cell: 0 goes to 80, and 40 stays.
// Mirror flips the column alone: cell 3 (column 0, row 3) goes to 75. Applying either twice
// returns the first cell.
int CageLayout::imageOf(int cell) const {
  switch (symmetry_) {
    case Symmetry::None: return cell;
    case Symmetry::Rotate: return kCells - 1 - cell;
    case Symmetry::Mirror: return (kSide - 1 - cell / kSide) * kSide + cell % kSide;
  }
  return cell;
}

// Names that no cage uses have size 0 and so are not counted.
int CageLayout::singleCellCages() const {
  return static_cast<int>(std::count(size_.begin(), size_.end(), std::uint8_t{1}));
}

int CageLayout::largestCage() const { return *std::max_element(size_.begin(), size_.end()); }

std::vector<std::pair<int, int>> CageLayout::touchingPairs() const {
  std::vector<std::pair<int, int>> pairs;
  for (int cell = 0; cell < kCells; ++cell) {
    forEachNeighbour(cell, [&](int other) {
      const int a = cageOf(cell), b = cageOf(other);
      // Each border is met from both sides, and a < b keeps one of them; it also drops neighbours
      // in the same cage. Two cages can share several borders, hence the sort and unique below.
      if (a < b) pairs.emplace_back(a, b);
    });
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

// Works out the merged cages without changing the layout, so canMerge can test what merge would
// make. A cage's name is also one of its cells, and since the layout is symmetric, the image of
// that one cell finds the whole image cage.
std::array<CageLayout::Joined, 2> CageLayout::mergedCages(int a, int b, int& made) const {
  const int imageA = cageOf(imageOf(a)), imageB = cageOf(imageOf(b));
  std::array<Joined, 2> joined{};
  std::array<int, 4> first{a, b, -1, -1};
  std::array<int, 4> second{-1, -1, -1, -1};
  // Both cages map onto themselves, as they do without a symmetry, so one merge serves for both
  // sides.
  if (imageA == a && imageB == b) {
    made = 1;
  } else if (imageA == a || imageA == b || imageB == a || imageB == b) {
    // The cage and its image share a cage: they become one.
    first[2] = imageA, first[3] = imageB;
    made = 1;
  } else {
    second[0] = imageA, second[1] = imageB;
    made = 2;
  }
  const auto join = [&](const std::array<int, 4>& cages, Joined& into) {
    for (std::size_t i = 0; i < cages.size(); ++i) {
      const int cage = cages[i];
      // Skips unused slots and cages already joined. If a and b are each other's images the list
      // is a, b, b, a, and joining a twice would make its digits look repeated.
      if (cage < 0 || std::find(cages.begin(), cages.begin() + static_cast<std::ptrdiff_t>(i), cage) !=
                          cages.begin() + static_cast<std::ptrdiff_t>(i))
        continue;
      const auto name = static_cast<std::size_t>(cage);
      into.cells |= cells_[name];
      into.size += size_[name];
      // The test must come before the digits are added to the mask, or each cage would clash with
      // itself.
      into.repeats = into.repeats || (into.digits & digits_[name]) != 0;
      into.digits |= digits_[name];
    }
  };
  join(first, joined[0]);
  if (made == 2) join(second, joined[1]);
  return joined;
}

bool CageLayout::canMerge(int a, int b, int maxCells) const {
  int made = 0;
  const std::array<Joined, 2> joined = mergedCages(a, b, made);
  for (int i = 0; i < made; ++i) {
    const Joined& cage = joined[static_cast<std::size_t>(i)];
    if (cage.size > maxCells || cage.repeats) return false;
  }
  return true;
}

// Does not test size or digits; canMerge must have agreed first. The unions are computed before
// the clearing, which would otherwise empty the sets they are built from.
void CageLayout::merge(int a, int b) {
  int made = 0;
  const std::array<Joined, 2> joined = mergedCages(a, b, made);
  for (int i = 0; i < made; ++i) {
    const CellBits& cells = joined[static_cast<std::size_t>(i)].cells;
    clearCagesOf(cells);
    assignCage(cells);
  }
  countCages();
}

// Finds the old names through cageOf_, which keeps its stale entries until assignCage overwrites
// them. It must therefore run before the new cages are assigned, or it would wipe those.
void CageLayout::clearCagesOf(const CellBits& cells) {
  for (int cell = 0; cell < kCells; ++cell)
    if (cells.test(static_cast<std::size_t>(cell))) {
      const auto name = static_cast<std::size_t>(cageOf(cell));
      cells_[name].reset();
      size_[name] = sum_[name] = 0;
      digits_[name] = 0;
    }
}

// Stores a non-empty set as one cage under its lowest cell and recomputes size, sum and digits
// from the grid: cells 3, 4 and 12 become cage 3. The cage count is left to countCages.
void CageLayout::assignCage(const CellBits& cells) {
  const int name = lowestCell(cells);
  const auto at = static_cast<std::size_t>(name);
  cells_[at] = cells;
  int size = 0, sum = 0;
  DigitMask digits = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (!cells.test(static_cast<std::size_t>(cell))) continue;
    cageOf_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(name);
    const int digit = grid_[static_cast<std::size_t>(cell)];
    ++size, sum += digit;
    digits |= digitBit(digit);
  }
  size_[at] = static_cast<std::uint8_t>(size);
  sum_[at] = static_cast<std::uint8_t>(sum);
  digits_[at] = digits;
}

void CageLayout::countCages() {
  cageCount_ = static_cast<int>(kCells - std::count(size_.begin(), size_.end(), std::uint8_t{0}));
}

// Takes one connected piece at a time out of its own copy of the cells, by a flood fill from the
// lowest cell left. An empty set assigns nothing.
void CageLayout::assignConnectedPieces(CellBits cells) {
  while (cells.any()) {
    CellBits piece;
    std::array<int, kCells> stack{};
    int top = 0;
    stack[top++] = lowestCell(cells);
    piece.set(static_cast<std::size_t>(stack[0]));
    while (top > 0) {
      const int cell = stack[--top];
      forEachNeighbour(cell, [&](int other) {
        const auto bit = static_cast<std::size_t>(other);
        // Cells are marked when pushed, not when popped, so each enters the stack once and kCells
        // slots are enough.
        if (cells.test(bit) && !piece.test(bit)) {
          piece.set(bit);
          stack[top++] = other;
        }
      });
    }
    assignCage(piece);
    cells &= ~piece;
  }
}

void CageLayout::splitOff(int cell) {
  const int image = imageOf(cell);
  const CellBits both =
      cells_[static_cast<std::size_t>(cageOf(cell))] | cells_[static_cast<std::size_t>(cageOf(image))];
  clearCagesOf(both);
  CellBits rest = both;
  // Without a symmetry, or for the centre under rotation, cell and image are the same, and the
  // second pass just repeats the first.
  for (const int single : {cell, image}) {
    rest.reset(static_cast<std::size_t>(single));
    CellBits alone;
    alone.set(static_cast<std::size_t>(single));
    assignCage(alone);
  }
  assignConnectedPieces(rest);
  countCages();
}

bool CageLayout::moveCell(int cell, int target, int maxCells) {
  const int image = imageOf(cell);
  // A cage of one cell would vanish if its cell moved away, so such moves are refused, as are
  // moves into the cell's own cage.
  if (cellsOf(cageOf(cell)) < 2 || cageOf(cell) == target) return false;
  std::array<std::uint8_t, kCells> labels = cageOf_;
  // Labels only group cells here and need not be the final names. If cell 3 leaves cage {3, 4},
  // cell 4 keeps label 3 until relabel names its cage 4.
  labels[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(target);
  labels[static_cast<std::size_t>(image)] = static_cast<std::uint8_t>(cageOf(imageOf(target)));
  return relabel(labels, maxCells);
}

bool CageLayout::symmetricLabels(const std::array<std::uint8_t, kCells>& labels) const {
  // The image of every cage must be one cage: the label of a cell's image follows from the cell's label.
  std::array<int, kCells> imageLabel;
  // Labels run from 0, so -1 stands for a label whose image has not been met yet.
  imageLabel.fill(-1);
  for (int cell = 0; cell < kCells; ++cell) {
    int& seen = imageLabel[labels[static_cast<std::size_t>(cell)]];
    const int label = labels[static_cast<std::size_t>(imageOf(cell))];
    if (seen >= 0 && seen != label) return false;
    seen = label;
  }
  return true;
}

// Tests symmetry, size and repeated digits first, then connection while building a separate
// layout. Any refusal returns before the assignment to *this, so the current layout stays as it
// was.
bool CageLayout::relabel(const std::array<std::uint8_t, kCells>& labels, int maxCells) {
  if (symmetry_ != Symmetry::None && !symmetricLabels(labels)) return false;
  std::array<CellBits, kCells> groups{};
  for (int cell = 0; cell < kCells; ++cell)
    groups[labels[static_cast<std::size_t>(cell)]].set(static_cast<std::size_t>(cell));
  for (const CellBits& group : groups) {
    if (group.none()) continue;
    if (static_cast<int>(group.count()) > maxCells) return false;
    DigitMask digits = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      if (!group.test(static_cast<std::size_t>(cell))) continue;
      const DigitMask bit = digitBit(grid_[static_cast<std::size_t>(cell)]);
      if ((digits & bit) != 0) return false;
      digits |= bit;
    }
  }
  CageLayout next(grid_, symmetry_);
  // The constructor starts with 81 cages of one cell, which must be emptied first. cageOf_ needs
  // no reset, as the groups together cover all cells.
  next.cells_.fill(CellBits{});
  next.size_.fill(0);
  next.sum_.fill(0);
  next.digits_.fill(0);
  for (const CellBits& group : groups) {
    if (group.none()) continue;
    next.assignConnectedPieces(group);
    // A group in pieces would be a cage cut in two: the move is refused instead.
    if (next.cells_[static_cast<std::size_t>(lowestCell(group))] != group) return false;
  }
  next.countCages();
  *this = next;
  return true;
}

// Numbers follow reading order while names follow columns, so the two differ: with 81 single
// cells, cell 9 (column 1, row 0) gets number 2 and cell 1 gets number 10. A 0 in the number array
// means the cage has not been met yet.
Puzzle CageLayout::puzzle() const {
  Puzzle puzzle;
  std::array<int, kCells> number{};
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const int cell = cellIndex(column, row);
      int& cage = number[static_cast<std::size_t>(cageOf(cell))];
      if (cage == 0) cage = ++puzzle.cageCount;
      puzzle.cageMap.set(column, row, cage);
      puzzle.cageSums[static_cast<std::size_t>(cage)] += grid_[static_cast<std::size_t>(cell)];
    }
  }
  return puzzle;
}

}  // namespace ks
