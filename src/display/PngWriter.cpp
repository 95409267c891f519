#include "display/PngWriter.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "display/Palette.h"

namespace ks {

namespace {

constexpr int kBytesPerPixel = 3;

std::vector<std::uint8_t> rgbRowsOf(const Canvas& canvas) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(canvas.pixels.size() * kBytesPerPixel);
  for (std::uint8_t index : canvas.pixels) {
    // Indices above 15 cannot come from the console; should one appear it shows as black, not garbage.
    const Rgb colour = index < kColourCount ? kPalette[index] : kPalette[0];
    rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
  }
  return rgb;
}

}  // namespace

// The simplified libpng interface reports errors through its return value and message, so no setjmp is
// needed around it.
bool writePng(const Canvas& canvas, const std::string& path, std::string& reason) {
  const std::vector<std::uint8_t> rgb = rgbRowsOf(canvas);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), kScreenWidth * kBytesPerPixel, nullptr)) {
    return true;
  }
  reason = image.message[0] != '\0' ? image.message : "unknown libpng error";
  return false;
}

}  // namespace ks
