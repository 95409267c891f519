#pragma once
// The canvas, or a rectangle of it, as an RGB PNG, one image pixel per canvas pixel, in the colours of the
// palette.

#include <string>

#include "core/Result.h"
#include "display/Canvas.h"

namespace ks {

// A rectangle of canvas pixels; the parts of it off the canvas are written black.
struct PixelRegion {
  int left = 0;
  int top = 0;
  int width = kScreenWidth;
  int height = kScreenHeight;
};

// The canvas (by default the whole 320 x 200 of it) as the bytes of a PNG file, which the caller writes
// whole; the error is libpng's reason, or that the region is empty.
Result<std::string> encodePng(const Canvas& canvas, PixelRegion region = {});

}  // namespace ks
