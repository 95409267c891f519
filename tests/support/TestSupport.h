#pragma once
// Shared helpers of the unit tests: a scripted host, puzzle states built from short texts, and a compact way
// to set and read candidates ("c4r1=37" is column 4, row 1 with digits 3 and 7 open).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SolverState.h"
#include "display/Console.h"
#include "display/Host.h"
#include "search/ExactSolver.h"
#include "shell/PuzzleLoader.h"

namespace ks::test {

// Delivers typed characters from `typed` (LF = Enter, BS 0x08 = Backspace) and keys from `keys`; when either
// runs out it behaves as ended input.
class ScriptedHost : public Host {
 public:
  explicit ScriptedHost(std::string typed = {}, std::string keys = {})
      : typed_(std::move(typed)), keys_(std::move(keys)) {}
  void present(const Canvas&) override { ++presents; }
  KeyEvent pollKey() override;
  TypedInput waitTyped() override;
  void beep() override { ++beeps; }

  int beeps = 0;
  int presents = 0;
  int polls = 0;

 private:
  std::string typed_;
  std::string keys_;
  std::size_t typedAt_ = 0;
  std::size_t keyAt_ = 0;
  int pendingCharacters_ = 0;  // typed since the last line end
};

// The loader's result put into a state with setPuzzle; the failure, if any, leaves the state as it was.
std::optional<LoadFailure> parseInto(std::string_view content, SolverState& state);
std::optional<LoadFailure> loadInto(const std::string& fileName, SolverState& state);

// A state with the given cage grid (nine rows of nine two-character cage numbers) and sums for cages 1..n, its
// derived tables worked out. A test that changes the puzzle afterwards calls setPuzzle(state, puzzleOf(state)).
SolverState makeState(const std::array<std::string_view, 9>& rows, const std::vector<int>& sums);
// A state whose 81 cells are each a cage of their own with sum 0 (cage numbers 1..81), candidates all open.
SolverState openState();

// The first difference between two consoles' screens (pixels, text cells, cursor, colour, pen, path colour),
// in words; empty when they agree.
std::string screenDifference(const Console& a, const Console& b);

DigitMask digits(std::string_view list);  // "37" -> digits 3 and 7
// Applies "c<col>r<row>=<digits>" items separated by blanks; other cells are left as they are.
void setCells(SolverState& state, std::string_view description);
std::string digitsOf(const SolverState& state, int column, int row);  // open digits as text, "37"

// Whether the grid holds digits 1..9, none twice in a row, column, box or cage, and every cage that has cells
// at its sum: checked cell by cell, without the solver's code.
bool solvesPuzzle(const SolvedGrid& grid, const Puzzle& puzzle);

}  // namespace ks::test
