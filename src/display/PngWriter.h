#pragma once
// Writes the canvas to a file as a 320 x 200 RGB PNG, one file pixel per canvas pixel, in the colours of
// the palette.

#include <string>

#include "display/Canvas.h"

namespace ks {

// False when the file could not be written; `reason` then says why.
bool writePng(const Canvas& canvas, const std::string& path, std::string& reason);

}  // namespace ks
