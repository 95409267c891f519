/*
 * Feeds tests with scripted input, puzzle states written as text and independent checks of
 * results. The state builders fill the cage map first, then call setPuzzle on what they wrote and
 * resetCandidates last, while the loader helpers stop after setPuzzle. Text of the wrong shape
 * throws std::invalid_argument, whereas loader failures come back as values. A host keeps its
 * place in both scripts, so one instance plays them once.
 */
#include "support/TestSupport.h"

#include <stdexcept>

namespace ks::test {

KeyEvent ScriptedHost::pollKey() {
  // Counted before the end test, so polls after the last key add to the total too.
  ++polls;
  if (keyAt_ >= keys_.size()) return KeyEvent::ended();
  return KeyEvent::pressed(keys_[keyAt_++]);
}

// As the headless host: input that ends inside a line ends that line first.
TypedInput ScriptedHost::waitTyped() {
  if (typedAt_ >= typed_.size()) {
    // The script "ab" yields a, b, Enter, then Closed on each later call. With "a" and a backspace
    // the count is back at 0, so Closed follows without an Enter.
    if (pendingCharacters_ == 0) return {TypedInput::Kind::Closed, 0};
    pendingCharacters_ = 0;
    return {TypedInput::Kind::Enter, 0};
  }
  char ch = typed_[typedAt_++];
  if (ch == '\n') {
    pendingCharacters_ = 0;
    return {TypedInput::Kind::Enter, 0};
  }
  if (ch == '\b') {
    if (pendingCharacters_ > 0) --pendingCharacters_;
    return {TypedInput::Kind::Backspace, 0};
  }
  ++pendingCharacters_;
  return {TypedInput::Kind::Character, ch};
}

std::optional<LoadFailure> intoState(const LoadResult& result, SolverState& state) {
  // Must come before std::get, which throws when the result holds no Puzzle.
  if (std::optional<LoadFailure> failure = failureOf(result)) return failure;
  setPuzzle(state, std::get<Puzzle>(result));
  return std::nullopt;
}

std::optional<LoadFailure> parseInto(std::string_view content, SolverState& state) {
  return intoState(parsePuzzle(content), state);
}

std::optional<LoadFailure> loadInto(const std::string& fileName, SolverState& state) {
  return intoState(loadPuzzle(fileName), state);
}

SolverState makeState(const std::array<std::string_view, 9>& rows, const std::vector<int>& sums) {
  SolverState state;
  for (int y = 0; y < kSide; ++y) {
    if (rows[y].size() != 18) throw std::invalid_argument("grid rows have 18 characters");
    for (int x = 0; x < kSide; ++x) {
      // Columns are two characters wide, so x = 4 reads characters 8 and 9. std::stoi skips
      // leading blanks, which lets " 7" and "07" both mean cage 7.
      std::string pair(rows[y].substr(static_cast<std::size_t>(2 * x), 2));
      int cage = std::stoi(pair);
      state.cageMap.set(x, y, cage);
      if (cage > state.cageCount) state.cageCount = cage;
    }
  }
  // The list starts at cage 1, so sums[0] goes to slot 1; slot 0 is left alone.
  for (std::size_t c = 0; c < sums.size(); ++c) state.cageSums[c + 1] = sums[c];
  setPuzzle(state, puzzleOf(state));
  resetCandidates(state);
  return state;
}

SolverState openState() {
  SolverState state;
  // Numbers run along the rows: x = 0, y = 1 gets cage 10, and the last cell gets 81.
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
    // Repeated digits merge and order doesn't matter; an empty list gives an empty mask.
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
    std::string_view item = description.substr(at, end - at);
    // The length test comes first so that the indexed reads stay inside the item. "c4r1=" passes
    // and leaves the cell with no open digit.
    if (item.size() < 5 || item[0] != 'c' || item[2] != 'r' || item[4] != '=')
      throw std::invalid_argument("cell items look like c4r1=37");
    // Columns and rows count from 1 here, unlike the 0-based x and y given to cageMap.set. Items
    // before a malformed one have already been applied when it throws.
    state.cube.setOpenMask(item[1] - '0', item[3] - '0', digits(item.substr(5)));
    at = end;
  }
}

std::string digitsOf(const SolverState& state, int column, int row) {
  std::string out;
  // Digits come out in ascending order, so a cell set with "73" reads back as "37".
  for (int d = 1; d <= 9; ++d)
    if (state.cube.isOpen(column, row, d)) out += static_cast<char>('0' + d);
  return out;
}

std::string screenDifference(const Console& a, const Console& b) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (a.canvas().at(x, y) != b.canvas().at(x, y))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               std::to_string(a.canvas().at(x, y)) + " and " + std::to_string(b.canvas().at(x, y));
  for (int row = 1; row <= kTextRows; ++row)
    for (int column = 1; column <= kTextColumns; ++column) {
      const TextCell& p = a.text().at(row, column);
      const TextCell& q = b.text().at(row, column);
      if (p.ch != q.ch || p.colour != q.colour)
        return "text cell row " + std::to_string(row) + ", column " + std::to_string(column) + " differs";
    }
  if (a.cursorRow() != b.cursorRow() || a.cursorColumn() != b.cursorColumn()) return "the cursors differ";
  if (a.colour() != b.colour()) return "the current colours differ";
  if (a.penX() != b.penX() || a.penY() != b.penY()) return "the pens differ";
  if (a.pathColour() != b.pathColour()) return "the path colours differ";
  return {};
}

bool solvesPuzzle(const SolvedGrid& grid, const Puzzle& puzzle) {
  CageSums sums{};
  std::array<unsigned, kMaxCage + 1> cageDigits{};
  for (int cell = 0; cell < kCells; ++cell) {
    const int digit = grid[cell];
    if (digit < 1 || digit > 9) return false;
    const int cage = puzzle.cageMap.cells()[cell];
    // Cage 0 stands for cells outside any cage: they may repeat digits, and their total is never
    // compared.
    if (cage != 0 && (cageDigits[cage] & (1u << digit)) != 0) return false;
    cageDigits[cage] |= 1u << digit;
    sums[cage] += digit;
    for (int other = 0; other < kCells; ++other) {
      // Indexes 9 apart share a line one way, equal remainders the other; blocks of 27 span three
      // lines. Cells 0 and 10 share a box, as both give 0 for / 27 and for (% 9) / 3.
      const bool sameHouse = other / 9 == cell / 9 || other % 9 == cell % 9 ||
                             (other / 27 == cell / 27 && (other % 9) / 3 == (cell % 9) / 3);
      if (other != cell && sameHouse && grid[other] == digit) return false;
    }
  }
  // A cage number without cells has no digit bits and is passed over, whatever its sum.
  for (int cage = 1; cage <= puzzle.cageCount; ++cage)
    if (cageDigits[cage] != 0 && sums[cage] != puzzle.cageSums[cage]) return false;
  return true;
}

}  // namespace ks::test
