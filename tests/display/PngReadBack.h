#pragma once
// Reads a PNG file back as 8-bit RGB, for the tests that check what the PNG writer wrote.

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace ks::test {

struct PngReadBack {
  bool ok = false;
  png_uint_32 width = 0, height = 0, format = 0;
  std::vector<std::uint8_t> rgb;  // three bytes per pixel, rows top to bottom
};

inline PngReadBack readPng(const std::string& path) {
  PngReadBack out;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  out.width = image.width;
  out.height = image.height;
  out.format = image.format;  // as stored in the file
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  out.ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
  return out;
}

}  // namespace ks::test
