// The PNG file: size, pixel format, and every colour index written as its palette colour.

#include <png.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "display/Palette.h"
#include "display/PngReadBack.h"
#include "display/PngWriter.h"

namespace ks {
namespace {

using test::readPng;

std::string tempPath(const char* name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); }

// The encoded bytes put in a file, for the reader that checks them.
bool writePngRegion(const Canvas& canvas, PixelRegion region, const std::string& path, std::string& reason) {
  const Result<std::string> png = encodePng(canvas, region);
  if (!png.ok()) {
    reason = png.error();
    return false;
  }
  std::ofstream(path, std::ios::binary) << png.value();
  return true;
}

bool writePng(const Canvas& canvas, const std::string& path, std::string& reason) {
  return writePngRegion(canvas, PixelRegion{}, path, reason);
}

// Stripes of every colour index, so that each index and each position matter.
Canvas everyColourCanvas() {
  Canvas canvas;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) canvas.set(x, y, (x / 20 + y / 50) % kColourCount);
  return canvas;
}

TEST(PngWriter, WritesEveryPixelInItsPaletteColour) {
  const Canvas canvas = everyColourCanvas();
  const std::string path = tempPath("ks_every_colour.png");
  std::string reason;
  ASSERT_TRUE(writePng(canvas, path, reason)) << reason;

  const test::PngReadBack png = readPng(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, static_cast<png_uint_32>(kScreenWidth));
  EXPECT_EQ(png.height, static_cast<png_uint_32>(kScreenHeight));
  EXPECT_EQ(png.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const Rgb want = kPalette[static_cast<std::size_t>(canvas.at(x, y))];
      const std::size_t at = static_cast<std::size_t>(3 * (y * kScreenWidth + x));
      ASSERT_EQ(png.rgb[at], want.r) << x << "," << y;
      ASSERT_EQ(png.rgb[at + 1], want.g) << x << "," << y;
      ASSERT_EQ(png.rgb[at + 2], want.b) << x << "," << y;
    }
  std::filesystem::remove(path);
}

// The colours scripts see in the file; they are part of the command-line contract.
TEST(PngWriter, PaletteIsTheDocumentedOne) {
  const char* documented[kColourCount] = {"000000", "0000AA", "00AA00", "00AAAA", "AA0000", "AA00AA",
                                          "AA5500", "AAAAAA", "555555", "5555FF", "55FF55", "55FFFF",
                                          "FF5555", "FF55FF", "FFFF55", "FFFFFF"};
  for (int i = 0; i < kColourCount; ++i) {
    const Rgb c = kPalette[static_cast<std::size_t>(i)];
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    EXPECT_STREQ(hex, documented[i]) << "colour " << i;
  }
}

// The rectangle is read from the canvas at its place; what lies off the canvas is black. Beyond the right and
// bottom edges the canvas is green, so a writer that clamped or wrapped would show.
TEST(PngWriter, ARegionHoldsItsCanvasPixelsAndBlackOffTheCanvas) {
  const Canvas canvas = everyColourCanvas();
  for (const PixelRegion region : {PixelRegion{-3, -2, 30, 70}, PixelRegion{300, 180, 30, 25}}) {
    const std::string path = tempPath("ks_region.png");
    std::string reason;
    ASSERT_TRUE(writePngRegion(canvas, region, path, reason)) << reason;

    const test::PngReadBack png = readPng(path);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, static_cast<png_uint_32>(region.width));
    EXPECT_EQ(png.height, static_cast<png_uint_32>(region.height));
    for (int row = 0; row < region.height; ++row)
      for (int column = 0; column < region.width; ++column) {
        const int x = region.left + column, y = region.top + row;
        const Rgb want = Canvas::inside(x, y) ? kPalette[static_cast<std::size_t>(canvas.at(x, y))] : kPalette[0];
        const std::size_t at = static_cast<std::size_t>(3 * (row * region.width + column));
        ASSERT_EQ(png.rgb[at], want.r) << x << "," << y;
        ASSERT_EQ(png.rgb[at + 1], want.g) << x << "," << y;
        ASSERT_EQ(png.rgb[at + 2], want.b) << x << "," << y;
      }
    std::filesystem::remove(path);
  }
}

TEST(PngWriter, AnEmptyRegionIsRefused) {
  std::string reason;
  EXPECT_FALSE(writePngRegion(Canvas{}, PixelRegion{0, 0, 0, 5}, tempPath("ks_empty.png"), reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(std::filesystem::exists(tempPath("ks_empty.png")));
}

}  // namespace
}  // namespace ks
