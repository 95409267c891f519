// The hint's picture shows as much as its level says: the position alone at level 1, the step's cells shaded at
// level 2, and what it removes and places at level 3; looked at in the PNG the painter makes of it.
#include <gtest/gtest.h>

#include "display/BoardPictureRender.h"
#include "display/PngReadBack.h"
#include "io/WholeFile.h"
#include "support/KeptPuzzles.h"
#include "tools/hint/HintPicture.h"

namespace ks {
namespace {

Hint sampleHint() { return makeHint(test::keptPuzzle("sample").puzzle, Progress{}, {}); }

TEST(HintPicture, EachLevelShowsMoreOfTheStep) {
  const Hint hint = sampleHint();
  ASSERT_TRUE(hint.step);
  const int cell = hint.step->cells.front();
  EXPECT_TRUE(hintPicture(hint, 1).highlights.empty());
  const PictureHighlights two = hintPicture(hint, 2).highlights;
  EXPECT_TRUE(two.cells[cell]);
  EXPECT_EQ(two.struck[cell], 0);
  const PictureHighlights three = hintPicture(hint, 3).highlights;
  for (const CellDigits& entry : hint.step->removed) EXPECT_EQ(three.struck[entry.cell], entry.digits);
  EXPECT_EQ(hintPicture(hint, 3).candidates[cell], kAllDigits) << "the position before the step";
}

// The colour at the centre of a cell of the 480-point picture (a 450-point board, 15 points of margin).
std::array<int, 3> centreColour(const test::PngReadBack& png, int column, int row) {
  const std::size_t x = 15 + 50 * static_cast<std::size_t>(column) + 25,
                    y = 15 + 50 * static_cast<std::size_t>(row) + 25;
  const std::size_t at = (y * png.width + x) * 3;
  return {png.rgb[at], png.rgb[at + 1], png.rgb[at + 2]};
}

TEST(HintPicture, TheStepsCellsAreShadedInThePng) {
  const Hint hint = sampleHint();
  ASSERT_TRUE(hint.step);
  const int cell = hint.step->cells.front();
  const std::string path = testing::TempDir() + "hint-picture.png";
  std::array<std::array<int, 3>, 2> shade{};
  for (int level : {1, 2}) {
    const Result<std::string> bytes = renderBoardPicture(hintPicture(hint, level), PictureKind::Png);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    ASSERT_TRUE(writeWholeFile(path, bytes.value()).ok());
    const test::PngReadBack png = test::readPng(path);
    ASSERT_TRUE(png.ok);
    shade[level - 1] = centreColour(png, cell / kSide, cell % kSide);
    EXPECT_EQ(centreColour(png, 8, 8), (std::array<int, 3>{255, 255, 255})) << "r9c9 is not in the step";
  }
  EXPECT_EQ(shade[0], (std::array<int, 3>{255, 255, 255}));
  EXPECT_NE(shade[1], shade[0]);
}

}  // namespace
}  // namespace ks
