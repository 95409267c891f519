/*
 * Converts between arrow strings and cages. Reading checks the length and characters, follows the
 * pointers of each cell to its root (rootsOf), and gathers the cells that share a root into one
 * cage. Writing goes the other way: pointCage puts the sum in a cage's first cell and makes the
 * others point back towards it. Both directions rely on the same pointer tables, and writeArrow
 * runs its result through looksLikeArrow before handing it out.
 */
#include "formats/ArrowFormat.h"

#include <array>
#include <optional>
#include <string>

#include "core/Cell.h"
#include "core/DigitChars.h"
#include "formats/FormatText.h"
#include "formats/ImportRules.h"

namespace ks {

namespace {

constexpr int kMaxArrowSum = 45;
// The position of a pointer here is its direction number and indexes the three tables below, so
// all four must change together. For example '`' is 4: one row up, one column left, with '.' at 7
// as its opposite.
constexpr std::string_view kPointers = "<>^v`',.";
constexpr std::array<int, 8> kRowSteps = {0, 0, -1, 1, -1, -1, 1, 1};
constexpr std::array<int, 8> kColumnSteps = {-1, 1, 0, 0, -1, 1, -1, 1};
constexpr std::array<std::size_t, 8> kOpposite = {1, 0, 3, 2, 7, 6, 5, 4};

// Case matters: 'A' is 10 and 'a' is 36. Lower case stops at 'j' (45), which keeps 'v' free as a
// pointer.
std::optional<int> rootSum(char ch) {
  if (isDecimalDigit(ch)) return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'j') return ch - 'a' + 36;
  return std::nullopt;
}

// Inverse of rootSum for 0 to 45; writeArrow has to refuse larger sums first, as 46 would give
// 'k', which rootSum does not read.
char rootChar(int sum) {
  if (sum < 10) return static_cast<char>('0' + sum);
  if (sum < 36) return static_cast<char>('A' + sum - 10);
  return static_cast<char>('a' + sum - 36);
}

// Where the pointer of `cell` leads; nothing when it leaves the grid.
std::optional<int> pointedCell(int cell, char pointer) {
  // The pointer must be one of kPointers, or the tables are indexed out of range; readArrow checks
  // the characters before any path is followed.
  const auto direction = static_cast<std::size_t>(kPointers.find(pointer));
  const int row = cell / kModelSide + kRowSteps[direction];
  const int column = cell % kModelSide + kColumnSteps[direction];
  // Row and column are tested apart, so '>' in r1c9 leaves the grid instead of running on into
  // r2c1.
  if (row < 0 || row >= kModelSide || column < 0 || column >= kModelSide) return std::nullopt;
  return modelCell(row, column);
}

// The root each cell's pointers lead to; an error names the first cell whose path breaks.
Result<std::array<int, kModelCells>> rootsOf(std::string_view cells) {
  std::array<int, kModelCells> root{};
  root.fill(-1);
  for (int start = 0; start < kModelCells; ++start) {
    std::vector<int> path;
    int at = start;
    // The walk stops at a cell whose root is known, be it a sum or a cell settled by an earlier
    // walk, so finished paths are not followed again.
    while (root[static_cast<std::size_t>(at)] < 0) {
      const char ch = cells[static_cast<std::size_t>(at)];
      if (rootSum(ch)) {
        root[static_cast<std::size_t>(at)] = at;
        break;
      }
      path.push_back(at);
      // A path without a repeat has at most 81 cells, so one more proves a circle.
      if (path.size() > static_cast<std::size_t>(kModelCells))
        return FormatError{"the arrows from " + Cell::fromReadingIndex(start).name() +
                           " run in a circle and reach no sum"};
      std::optional<int> next = pointedCell(at, ch);
      if (!next) return FormatError{"the arrow of " + Cell::fromReadingIndex(at).name() + " points out of the grid"};
      at = *next;
    }
    // The whole path gets the root found at its end, which shortens later walks that meet it.
    for (int cell : path) root[static_cast<std::size_t>(cell)] = root[static_cast<std::size_t>(at)];
  }
  return root;
}

}  // namespace

bool looksLikeArrow(std::string_view text) {
  const std::string cells = withoutBlanks(text);
  if (cells.size() != static_cast<std::size_t>(kModelCells)) return false;
  bool pointer = false;
  for (char ch : cells) {
    if (!rootSum(ch) && kPointers.find(ch) == std::string_view::npos) return false;
    // A dot alone would make a plain sudoku line look like arrows.
    if (ch != '.' && kPointers.find(ch) != std::string_view::npos) pointer = true;
  }
  return pointer;
}

ReadResult readArrow(std::string_view text) {
  const std::string cells = withoutBlanks(text);
  if (cells.size() != static_cast<std::size_t>(kModelCells))
    return FormatError{"an arrow string has 81 cells, this one has " + std::to_string(cells.size())};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!rootSum(cells[i]) && kPointers.find(cells[i]) == std::string_view::npos)
      return FormatError{"the arrow string has '" + printable(std::string(1, cells[i])) + "' at " +
                         Cell::fromReadingIndex(static_cast<int>(i)).name() +
                         " (a cell is a sum 0-9 A-Z a-j or one of < > ^ v ` ' , .)"};
  }
  const auto roots = rootsOf(cells);
  if (!roots.ok()) return FormatError{roots.error()};
  const std::array<int, kModelCells>& root = roots.value();
  PuzzleModel model;
  // Maps a root cell to its cage's index. Cages are created when their first cell comes up, so
  // both the cages and the cells within them stand in reading order.
  std::array<int, kModelCells> cageOfRoot{};
  cageOfRoot.fill(-1);
  for (int cell = 0; cell < kModelCells; ++cell) {
    const int mine = root[static_cast<std::size_t>(cell)];
    int& cage = cageOfRoot[static_cast<std::size_t>(mine)];
    if (cage < 0) {
      cage = static_cast<int>(model.cages.size());
      const int sum = *rootSum(cells[static_cast<std::size_t>(mine)]);
      // Sum 0 becomes a cage without a sum; a lone 0 therefore reads as a one-cell cage with no
      // sum.
      model.cages.push_back(ModelCage{{}, sum == 0 ? std::nullopt : std::optional<int>(sum)});
    }
    model.cages[static_cast<std::size_t>(cage)].cells.push_back(cell);
  }
  return model;
}

namespace {

// Each cell points one step back along a search tree of its cage grown from the cage's first cell.
std::optional<FormatError> pointCage(const ModelCage& cage, std::string& cells) {
  // Marks the cells still to be reached. Each is cleared when it gets its pointer, so no cell is
  // pointed twice and the links cannot form a circle.
  std::array<bool, kModelCells> inCage{};
  for (int cell : cage.cells) inCage[static_cast<std::size_t>(cell)] = true;
  const int first = cage.cells.front();
  cells[static_cast<std::size_t>(first)] = rootChar(*cage.sum);
  inCage[static_cast<std::size_t>(first)] = false;
  std::vector<int> todo{first};
  std::size_t reached = 1;
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    for (std::size_t direction = 0; direction < kPointers.size(); ++direction) {
      std::optional<int> next = pointedCell(at, kPointers[direction]);
      if (!next || !inCage[static_cast<std::size_t>(*next)]) continue;
      inCage[static_cast<std::size_t>(*next)] = false;
      // For the cage r1c1 r1c2, the search steps from r1c1 by '>' and so writes '<' into r1c2.
      cells[static_cast<std::size_t>(*next)] = kPointers[kOpposite[direction]];  // back at `at`
      ++reached;
      todo.push_back(*next);
    }
  }
  // Cells left over have no chain of neighbours, diagonals included, to the first cell.
  if (reached != cage.cells.size())
    return FormatError{"an arrow string cannot hold a cage whose cells do not touch (the cage of " +
                       Cell::fromReadingIndex(first).name() + ")"};
  return std::nullopt;
}

}  // namespace

WriteResult writeArrow(const std::vector<ModelCage>& cages) {
  std::string cells(static_cast<std::size_t>(kModelCells), '0');  // a lone 0 is an uncaged cell
  for (const ModelCage& cage : cages) {
    // The sum must be present here, and the limit is tested before pointCage turns it into a
    // character.
    if (*cage.sum > kMaxArrowSum)
      return FormatError{"an arrow string cannot hold a sum over 45 (the cage of " +
                         Cell::fromReadingIndex(cage.cells.front()).name() + " has " + std::to_string(*cage.sum) + ")"};
    if (std::optional<FormatError> cannot = pointCage(cage, cells)) return *cannot;
  }
  if (!looksLikeArrow(cells))
    return FormatError{
        "an arrow string needs a cage of two cells or more: one of single cells only reads as a plain "
        "sudoku line"};
  return cells;
}

}  // namespace ks
