#include <gtest/gtest.h>

#include "display/DigitGlyphs.h"
#include "display/PixelPictures.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks::test {
namespace {

// Every glyph is drawn at the same anchor on a white patch, so that both what the glyph paints and what its
// erase box blackens show, and anything reaching outside its box shows as a wrong pixel around it.
constexpr int kX = 100, kY = 100;
constexpr int kPatchLeft = kX - 9, kPatchTop = kY - 6, kPatchRight = kX + 6, kPatchBottom = kY + 12;

bool insidePatch(int x, int y) { return x >= kPatchLeft && x <= kPatchRight && y >= kPatchTop && y <= kPatchBottom; }

class DigitGlyphs : public ::testing::Test {
 protected:
  void SetUp() override { console.setGraphicsMode(); }

  void whitePatchWithPenAtAnchor() {
    paintArea(console, kPatchLeft, kPatchTop, kPatchRight, kPatchBottom, colour::kWhite);
    penTo(console, kX, kY, colour::kWhite);
  }

  // The picture at (left, top) in ink on boxPaper, white around it on the patch, black everywhere else.
  ::testing::AssertionResult onlyPictureOnPatch(int left, int top, const Picture& picture, int ink,
                                                int boxPaper = colour::kBlack) {
    const int w = pictureWidth(picture), h = pictureHeight(picture);
    return canvasMatches(console.canvas(), [&](int x, int y) {
      if (x >= left && x < left + w && y >= top && y < top + h)
        return picture[static_cast<std::size_t>(y - top)][static_cast<std::size_t>(x - left)] == '#' ? ink : boxPaper;
      return insidePatch(x, y) ? colour::kWhite : colour::kBlack;
    });
  }

  ScriptedHost host;
  Console console{host};
};

TEST_F(DigitGlyphs, LargeDigitErasesItsBoxAndDrawsOnlyInside) {
  // Digit 0 (no glyph) must leave exactly the black 5 x 6 box.
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    console.clearScreen();
    whitePatchWithPenAtAnchor();
    drawLargeDigit(console, d);
    EXPECT_TRUE(onlyPictureOnPatch(kX - 4, kY, kLargeDigitPictures[static_cast<std::size_t>(d)], colour::kLightGrey));
  }
}

TEST_F(DigitGlyphs, SmallDigitErasesItsBoxAndDrawsOnlyInside) {
  // Digit 0 is the closed 3 x 5 outline.
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    console.clearScreen();
    whitePatchWithPenAtAnchor();
    drawSmallDigit(console, d);
    EXPECT_TRUE(onlyPictureOnPatch(kX - 2, kY, kSmallDigitPictures[static_cast<std::size_t>(d)], colour::kLightGrey));
  }
}

TEST_F(DigitGlyphs, SmallDashIsTheMiddleRowOfAnErasedBox) {
  whitePatchWithPenAtAnchor();
  drawSmallDash(console);
  EXPECT_TRUE(onlyPictureOnPatch(kX - 2, kY, kSmallDash, colour::kLightGrey));
}

TEST_F(DigitGlyphs, DigitsWithoutGlyphLeaveTheErasedBoxEmpty) {
  for (int d : {-1, 10, 32767}) {
    SCOPED_TRACE(d);
    console.clearScreen();
    whitePatchWithPenAtAnchor();
    drawLargeDigit(console, d);
    EXPECT_TRUE(onlyPictureOnPatch(kX - 4, kY, kLargeDigitPictures[0], colour::kLightGrey));

    console.clearScreen();
    whitePatchWithPenAtAnchor();
    drawSmallDigit(console, d);
    EXPECT_TRUE(onlyPictureOnPatch(kX - 2, kY, kSmallBlank, colour::kLightGrey));
  }
}

TEST_F(DigitGlyphs, OpenMarkIsBlueAroundItsCentre) {
  // Mark 1 is the column one pixel right of the centre, y - 2..y + 2.
  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    console.clearScreen();
    penTo(console, kX, kY);
    drawCandidateMark(console, d, true);
    EXPECT_TRUE(showsPicture(console.canvas(), kX - 2, kY - 2, kMarkPictures[static_cast<std::size_t>(d)],
                             colour::kBlue, colour::kBlack));
    EXPECT_FALSE(anyPixel(console.canvas(), 0, 0, kScreenWidth - 1, kY - 3, colour::kBlue));
    EXPECT_FALSE(anyPixel(console.canvas(), 0, kY + 3, kScreenWidth - 1, kScreenHeight - 1, colour::kBlue));
    EXPECT_FALSE(anyPixel(console.canvas(), 0, 0, kX - 3, kScreenHeight - 1, colour::kBlue));
    EXPECT_FALSE(anyPixel(console.canvas(), kX + 3, 0, kScreenWidth - 1, kScreenHeight - 1, colour::kBlue));
  }
}

TEST_F(DigitGlyphs, RemovedMarkErasesExactlyWhatTheOpenMarkPainted) {
  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    console.clearScreen();
    whitePatchWithPenAtAnchor();
    drawCandidateMark(console, d, true);
    penTo(console, kX, kY, console.canvas().at(kX, kY));
    drawCandidateMark(console, d, false);
    EXPECT_TRUE(
        onlyPictureOnPatch(kX - 2, kY - 2, kMarkPictures[static_cast<std::size_t>(d)], colour::kBlack, colour::kWhite));
    EXPECT_FALSE(anyPixel(console.canvas(), 0, 0, kScreenWidth - 1, kScreenHeight - 1, colour::kBlue));
  }
}

TEST_F(DigitGlyphs, MarkOutsideOneToNineDrawsNothing) {
  for (int d : {0, 10, -1}) {
    SCOPED_TRACE(d);
    console.clearScreen();
    whitePatchWithPenAtAnchor();
    drawCandidateMark(console, d, true);
    // The untouched patch: white at the anchor like everywhere else on it.
    EXPECT_TRUE(onlyPictureOnPatch(kX, kY, Picture{"#"}, colour::kWhite));
  }
}

}  // namespace
}  // namespace ks::test
