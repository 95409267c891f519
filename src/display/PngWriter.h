#pragma once
// Writes the canvas, or a rectangle of it, to a file as an RGB PNG, one file pixel per canvas pixel, in the
// colours of the palette.

#include <string>

#include "display/Canvas.h"

namespace ks {

// A rectangle of canvas pixels; the parts of it off the canvas are written black.
struct PixelRegion {
  int left = 0;
  int top = 0;
  int width = kScreenWidth;
  int height = kScreenHeight;
};

// The whole 320 x 200 canvas. False when the file could not be written; `reason` then says why.
bool writePng(const Canvas& canvas, const std::string& path, std::string& reason);

// The same for a region of at least one pixel (the program's icon is one).
bool writePngRegion(const Canvas& canvas, PixelRegion region, const std::string& path, std::string& reason);

}  // namespace ks
