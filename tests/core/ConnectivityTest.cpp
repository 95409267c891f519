// The one flood fill: pieces of cells that touch at a side, or also at a corner.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Connectivity.h"

namespace ks {
namespace {

// Each name must be one that parse accepts, since the optional is dereferenced directly. Repeats
// are passed on, which the case of a cell listed twice needs.
std::vector<Cell> cellsOf(const std::vector<std::string>& names) {
  std::vector<Cell> cells;
  for (const std::string& name : names) cells.push_back(*Cell::parse(name));
  return cells;
}

TEST(Connectivity, CountsPiecesBySidesOrAlsoCorners) {
  // r1c9 and r2c1 are neighbours in reading order (8 and 9), so a fill stepping through those
  // numbers without minding the board's edge would join them. In the chessboard corner r2c2 meets
  // the other four cells only at corners: five pieces by sides, one with corners.
  const struct {
    const char* what;
    std::vector<std::string> cells;
    int sides;
    int corners;
  } cases[] = {
      {"no cells", {}, 0, 0},
      {"one cell", {"r5c5"}, 1, 1},
      {"a row of three", {"r1c1", "r1c2", "r1c3"}, 1, 1},
      {"a diagonal pair", {"r1c1", "r2c2"}, 2, 1},
      {"an L round a corner", {"r1c1", "r2c1", "r2c2", "r3c2"}, 1, 1},
      {"two far apart", {"r1c1", "r9c9"}, 2, 2},
      {"edges do not wrap", {"r1c9", "r2c1"}, 2, 2},
      {"a cell listed twice", {"r4c4", "r4c4", "r4c5"}, 1, 1},
      {"a ring round a hole", {"r1c1", "r1c2", "r1c3", "r2c1", "r2c3", "r3c1", "r3c2", "r3c3"}, 1, 1},
      {"a chessboard corner", {"r1c1", "r1c3", "r2c2", "r3c1", "r3c3"}, 5, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(connectedParts(cellsOf(c.cells), Touch::SideBySide), c.sides) << c.what;
    EXPECT_EQ(connectedParts(cellsOf(c.cells), Touch::AlsoCorners), c.corners) << c.what;
  }
}

}  // namespace
}  // namespace ks
