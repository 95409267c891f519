#pragma once
// Where the boards of a printed page go: A4 portrait, boards in a grid of one, two, four or six, each with its
// title above it, and the page's number at the foot.

#include <optional>
#include <string>
#include <vector>

#include "core/Puzzle.h"
#include "display/PaperPages.h"
#include "display/VectorBoard.h"
#include "search/ExactSolver.h"

namespace ks {

inline constexpr int kPerPageChoices[] = {1, 2, 4, 6};
// Solutions take less room than the puzzles: they go six to a page whatever the puzzles' count.
inline constexpr int kSolutionsPerPage = 6;

struct BoardSlot {
  BoardFrame frame;
  double titleX = 0;         // the title is centred on it
  double titleBaseline = 0;  // above the board
};

// The slots of one page, in reading order.
std::vector<BoardSlot> pageSlots(int perPage);

// One puzzle to print, with its title and, for the solution pages, its solution when the exact solver found
// exactly one.
struct PrintedPuzzle {
  std::string title;
  Puzzle puzzle;
  std::optional<SolvedGrid> solution;
};

// The footer's baseline, centred on the page.
inline constexpr double kFooterBaseline = kPaperHeight - 24;

}  // namespace ks
