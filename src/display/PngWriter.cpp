#include "display/PngWriter.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "display/Palette.h"

namespace ks {

namespace {

constexpr int kBytesPerPixel = 3;

std::vector<std::uint8_t> rgbRowsOf(const Canvas& canvas, PixelRegion region) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(region.width * region.height * kBytesPerPixel));
  for (int y = region.top; y < region.top + region.height; ++y)
    for (int x = region.left; x < region.left + region.width; ++x) {
      const int index = Canvas::inside(x, y) ? canvas.at(x, y) : 0;
      // Indices above 15 cannot come from the console; should one appear it shows as black, not garbage.
      const Rgb colour = index < kColourCount ? kPalette[static_cast<std::size_t>(index)] : kPalette[0];
      rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    }
  return rgb;
}

}  // namespace

// The simplified libpng interface reports errors through its return value and message, so no setjmp is
// needed around it. It is asked for the size first, then fills a buffer of that size.
Result<std::string> encodePng(const Canvas& canvas, PixelRegion region) {
  if (region.width < 1 || region.height < 1) return Error{"empty region"};
  const std::vector<std::uint8_t> rgb = rgbRowsOf(canvas, region);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(region.width);
  image.height = static_cast<png_uint_32>(region.height);
  image.format = PNG_FORMAT_RGB;
  const auto failed = [&image] { return Error{image.message[0] != '\0' ? image.message : "unknown libpng error"}; };
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), region.width * kBytesPerPixel, nullptr))
    return failed();
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), region.width * kBytesPerPixel, nullptr))
    return failed();
  bytes.resize(size);
  return bytes;
}

}  // namespace ks
