/*
 * Turns short texts into solver states and candidate masks, and states back into text for
 * assertions. Both state builders fill the cage map and count before setPuzzle and
 * resetCandidates, which work from that data. Text of the wrong shape throws instead of giving a
 * half-meant puzzle.
 */
#include "support/TestSupport.h"

#include <stdexcept>

#include "core/Cell.h"
#include "core/DigitText.h"

namespace ks::test {

SolverState makeState(const std::array<std::string_view, 9>& rows, const std::vector<int>& sums) {
  SolverState state;
  for (int y = 0; y < kSide; ++y) {
    if (rows[y].size() != 18) throw std::invalid_argument("grid rows have 18 characters");
    for (int x = 0; x < kSide; ++x) {
      // Each cell takes two characters, so " 712" reads as cages 7 and 12; stoi skips the leading
      // blank.
      std::string pair(rows[y].substr(static_cast<std::size_t>(2 * x), 2));
      int cage = std::stoi(pair);
      state.cageMap.set(x, y, cage);
      if (cage > state.cageCount) state.cageCount = cage;
    }
  }
  // sums[0] belongs to cage 1. The cage count comes from the highest number in the grid, not from
  // this list.
  for (std::size_t c = 0; c < sums.size(); ++c) state.cageSums[c + 1] = sums[c];
  setPuzzle(state, puzzleOf(state));
  resetCandidates(state);
  return state;
}

SolverState openState() {
  SolverState state;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) state.cageMap.set(x, y, 9 * y + x + 1);
  state.cageCount = 81;
  setPuzzle(state, puzzleOf(state));
  resetCandidates(state);
  return state;
}

DigitMask digits(std::string_view list) {
  DigitMask m = 0;
  for (char ch : list) {
    if (ch < '1' || ch > '9') throw std::invalid_argument("digits are 1..9");
    // A repeated digit changes nothing, and an empty list gives the empty mask.
    m = static_cast<DigitMask>(m | digitBit(ch - '0'));
  }
  return m;
}

void setCells(SolverState& state, std::string_view description) {
  std::size_t at = 0;
  while (at < description.size()) {
    if (description[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = description.find(' ', at);
    if (end == std::string_view::npos) end = description.size();
    const std::string_view item = description.substr(at, end - at);
    // In "r2c5=37" the first four characters name the cell, the fifth must be the equals sign and
    // the rest are digits; "r2c5=" leaves the cell with no open digit.
    const std::optional<Cell> cell = Cell::parse(item.substr(0, 4));
    if (!cell || item.size() < 5 || item[4] != '=') throw std::invalid_argument("cell items look like r2c5=37");
    state.cube.setOpenMask(cell->column, cell->row, digits(item.substr(5)));
    at = end;
  }
}

std::string digitsOf(const SolverState& state, int column, int row) {
  return digitText(state.cube.openMask(column, row));
}

std::string cubeDifference(const CandidateCube& a, const CandidateCube& b) {
  const auto appendCell = [](std::string& text, const CandidateCube& cube, int column, int row) {
    text += "placed ";
    text += static_cast<char>('0' + cube.placed(column, row));
    text += " open " + digitText(cube.openMask(column, row));
  };
  // Goes down each column in turn, so a difference in r9c1 is reported before one in r1c2.
  for (int column = 0; column < kSide; ++column)
    for (int row = 0; row < kSide; ++row) {
      if (a.placed(column, row) == b.placed(column, row) && a.openMask(column, row) == b.openMask(column, row))
        continue;
      std::string text = Cell{column, row}.name() + ": ";
      appendCell(text, a, column, row);
      text += ", ";
      appendCell(text, b, column, row);
      return text;
    }
  // Placed digits and open masks agree here, so the cube's own equality has the last word.
  return a == b ? std::string() : std::string("the cubes differ");
}

}  // namespace ks::test
