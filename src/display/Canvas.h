#pragma once
// The 320 x 200 screen of colour indices 0..15, and the measures of the 40 x 25 text grid over it.

#include <array>
#include <cstdint>

namespace ks {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kTextRows = 25;     // numbered 1..25
inline constexpr int kTextColumns = 40;  // numbered 1..40
inline constexpr int kCellPixels = 8;

// Colour indices the program uses.
namespace colour {
inline constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kLightGrey = 7, kDarkGrey = 8, kWhite = 15;
}

struct Canvas {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};

  static bool inside(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }
  // Pixels off the screen are dropped.
  void set(int x, int y, int c) {
    if (inside(x, y)) pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = static_cast<std::uint8_t>(c);
  }
};

}  // namespace ks
