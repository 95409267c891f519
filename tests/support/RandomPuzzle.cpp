/*
 * Builds killer puzzles backwards: the full grid of digits comes first and cages are laid over it,
 * so at least one solution exists; uniqueness is not tested. The larger-cage variant starts from
 * an ordinary puzzle, regroups its cages over the same solution and works out the sums again.
 * Randomness comes solely from the caller's generator, so an added or moved draw changes what a
 * given seed yields.
 */
#include "support/RandomPuzzle.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace ks::test {

namespace {

// A solved grid from the pattern (3 * (row % 3) + row / 3 + column) % 9, shuffled by the moves that keep a
// grid valid: digits relabelled, rows within bands, bands, columns within stacks, stacks, transposition.
std::array<int, kCells> randomSolvedGrid(std::mt19937& rng) {
  // Gives an order of the nine lines in which the three lines of a band stay together. With bands
  // {2, 0, 1} and a first inner order {1, 2, 0} it begins 7, 8, 6.
  auto shuffledLines = [&rng] {
    std::array<int, 3> bands{0, 1, 2};
    std::shuffle(bands.begin(), bands.end(), rng);
    std::array<int, 9> order{};
    for (int b = 0; b < 3; ++b) {
      std::array<int, 3> inner{0, 1, 2};
      std::shuffle(inner.begin(), inner.end(), rng);
      for (int i = 0; i < 3; ++i) order[static_cast<std::size_t>(3 * b + i)] = 3 * bands[b] + inner[i];
    }
    return order;
  };
  std::array<int, 10> relabel{};
  std::iota(relabel.begin(), relabel.end(), 0);
  // Slot 0 stays out of the shuffle, so 0 can't enter the grid as a digit.
  std::shuffle(relabel.begin() + 1, relabel.end(), rng);
  auto rows = shuffledLines();
  auto columns = shuffledLines();
  bool transpose = (rng() & 1u) != 0;
  std::array<int, kCells> grid{};
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      int r = rows[y], c = columns[x];
      if (transpose) std::swap(r, c);
      // For r = 4 and c = 2 the pattern gives (3 + 1 + 2) % 9 = 6; the added 1 selects relabel[7].
      grid[cellIndex(x, y)] = relabel[(3 * (r % 3) + r / 3 + c) % 9 + 1];
    }
  }
  return grid;
}

}  // namespace

RandomPuzzle makeRandomPuzzle(std::mt19937& rng, int maxCageSize) {
  RandomPuzzle puzzle;
  puzzle.solution = randomSolvedGrid(rng);
  std::array<int, kCells> cage{};
  std::vector<int> order(kCells);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), rng);
  int cages = 0;
  std::vector<int> sums;
  for (int start : order) {
    if (cage[start] != 0) continue;
    ++cages;
    // The remainder needs maxCageSize to be at least 1. Growth may stop below the target, and a
    // target of 10 is out of reach because a cage holds at most nine distinct digits.
    int target = 1 + static_cast<int>(rng() % static_cast<unsigned>(maxCageSize));
    std::vector<int> members{start};
    unsigned digitsUsed = 1u << puzzle.solution[start];
    cage[start] = cages;
    while (static_cast<int>(members.size()) < target) {
      std::vector<int> frontier;
      for (int cell : members) {
        int x = cell / kSide, y = cell % kSide;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
          int nx = x + step[0], ny = y + step[1];
          if (nx < 0 || nx >= kSide || ny < 0 || ny >= kSide) continue;
          int next = cellIndex(nx, ny);
          // A free cell that touches two members is listed twice, so it is twice as likely to be
          // drawn.
          if (cage[next] == 0 && (digitsUsed & (1u << puzzle.solution[next])) == 0) frontier.push_back(next);
        }
      }
      if (frontier.empty()) break;
      int chosen = frontier[rng() % frontier.size()];
      cage[chosen] = cages;
      digitsUsed |= 1u << puzzle.solution[chosen];
      members.push_back(chosen);
    }
    int sum = 0;
    for (int cell : members) sum += puzzle.solution[cell];
    sums.push_back(sum);
  }
  for (int cell = 0; cell < kCells; ++cell) puzzle.state.cageMap.set(cell / kSide, cell % kSide, cage[cell]);
  puzzle.state.cageCount = cages;
  for (int c = 1; c <= cages; ++c) puzzle.state.cageSums[c] = sums[static_cast<std::size_t>(c - 1)];
  setPuzzle(puzzle.state, puzzleOf(puzzle.state));
  resetCandidates(puzzle.state);
  return puzzle;
}

RandomPuzzle makeLargeCagePuzzle(std::mt19937& rng, int minCageSize) {
  RandomPuzzle puzzle = makeRandomPuzzle(rng, 10);
  std::array<int, kCells> cage{};
  for (int cell = 0; cell < kCells; ++cell) cage[cell] = puzzle.state.cageMap.cells()[static_cast<std::size_t>(cell)];
  auto cellsOf = [&cage](int id) {
    std::vector<int> cells;
    for (int cell = 0; cell < kCells; ++cell)
      if (cage[cell] == id) cells.push_back(cell);
    return cells;
  };
  auto digitsOf = [&](int id) {
    unsigned digits = 0;
    for (int cell : cellsOf(id)) digits |= 1u << puzzle.solution[cell];
    return digits;
  };
  // A small cage joins the first neighbour that fits, until none does.
  for (bool joined = true; joined;) {
    // One join per pass, then the scan restarts at cage 1 with fresh cell lists. Each join leaves
    // one number without cells, so the loop ends.
    joined = false;
    for (int id = 1; id <= puzzle.state.cageCount && !joined; ++id) {
      const std::vector<int> cells = cellsOf(id);
      if (cells.empty() || static_cast<int>(cells.size()) >= minCageSize) continue;
      for (int cell : cells) {
        const int x = cell / kSide, y = cell % kSide;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
          const int nx = x + step[0], ny = y + step[1];
          // Once joined, `cells` describes a cage that no longer exists under this id, so the
          // remaining neighbours are passed over.
          if (joined || nx < 0 || nx >= kSide || ny < 0 || ny >= kSide) continue;
          const int other = cage[cellIndex(nx, ny)];
          if (other == id || cells.size() + cellsOf(other).size() > 9 || (digitsOf(id) & digitsOf(other)) != 0)
            continue;
          for (int member : cells) cage[member] = other;
          joined = true;
        }
      }
    }
  }
  int next = puzzle.state.cageCount;
  for (int id = 1; id <= puzzle.state.cageCount; ++id) {
    const std::vector<int> cells = cellsOf(id);
    // Leftover small cages are split into single cells numbered above cageCount, beyond this
    // loop's reach: with cageCount 20, a first leftover of two cells becomes 21 and 22. A
    // minCageSize above 9 turns the whole grid into givens.
    if (static_cast<int>(cells.size()) >= minCageSize) continue;
    for (int cell : cells) cage[cell] = ++next;
  }
  // Cages numbered again 1.. in the order of their first cell, sums taken from the grid.
  std::vector<int> renumbered(static_cast<std::size_t>(next) + 1, 0);
  std::vector<int> sums(static_cast<std::size_t>(next) + 1, 0);
  int cages = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    // A reference into the table: 0 means the old number is new to this scan, and its first cell
    // stores the replacement for the others.
    int& id = renumbered[static_cast<std::size_t>(cage[cell])];
    if (id == 0) id = ++cages;
    sums[static_cast<std::size_t>(id)] += puzzle.solution[cell];
    puzzle.state.cageMap.set(cell / kSide, cell % kSide, id);
  }
  puzzle.state.cageCount = cages;
  for (int c = 1; c <= cages; ++c) puzzle.state.cageSums[c] = sums[static_cast<std::size_t>(c)];
  setPuzzle(puzzle.state, puzzleOf(puzzle.state));
  resetCandidates(puzzle.state);
  return puzzle;
}

}  // namespace ks::test
