// The window's scale: the one asked for when the window fits the display, otherwise the largest that fits.
#include <vector>

#include <climits>
#include <gtest/gtest.h>

#include "display/hosts/WindowFit.h"

namespace ks {
namespace {

TEST(WindowFit, AScaleThatDoesNotFitIsLoweredToTheLargestThatDoes) {
  struct Case {
    int asked, width, height, scale;
  };
  const std::vector<Case> cases = {
      {2, 1280, 1024, 2},        // fits
      {4, 1280, 1024, 4},        // exactly the width
      {9, 1280, 1024, 4},        // too wide
      {6, 1920, 1080, 5},        // too high: 200 x 6 > 1080
      {INT_MAX, 1280, 1024, 4},  // the largest number the command line gives
      {3, 300, 150, 1},          // a display smaller than the canvas still gets scale 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(fittingScale(c.asked, c.width, c.height), c.scale) << c.asked << " on " << c.width << "x" << c.height;
}

}  // namespace
}  // namespace ks
