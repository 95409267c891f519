#pragma once
// Where the canvas goes in a window: enlarged by a whole number so that every canvas pixel becomes the same
// square of screen pixels, and centred, the rest of the window left black. Kept apart from the SDL host so
// that the arithmetic is tested without a window.

#include <algorithm>

#include "display/Canvas.h"

namespace ks {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The largest whole scale at which the canvas fits into width x height; 1 when not even that fits, so that a
// window smaller than the canvas still shows its middle part pixel for pixel.
constexpr int wholeScaleFor(int width, int height) {
  return std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
}

// The scale asked for, or the largest whole scale that fits width x height when the window would not fit.
constexpr int fittingScale(int asked, int width, int height) { return std::min(asked, wholeScaleFor(width, height)); }

// The canvas at wholeScaleFor(width, height), centred in width x height. In a window smaller than the canvas
// the offsets go negative and the edges are cut off evenly.
constexpr PixelRect canvasPlacement(int width, int height) {
  const int scale = wholeScaleFor(width, height);
  const int w = kScreenWidth * scale;
  const int h = kScreenHeight * scale;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace ks
