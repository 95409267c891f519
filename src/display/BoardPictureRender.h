#pragma once
// A board picture as the bytes of an SVG, PNG or PDF file (written whole by the caller).

#include <string>

#include "core/Result.h"
#include "display/BoardPicture.h"

namespace ks {

// The size of the picture, in points (PNG: pixels): a 450-point board with a margin round it.
inline constexpr double kPictureSide = 480;

Result<std::string> renderBoardPicture(const BoardPicture& picture, PictureKind kind);

}  // namespace ks
