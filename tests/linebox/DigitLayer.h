#pragma once
// Tests of the single-digit techniques draw the places of one digit as a picture: nine rows, row 0 first, one
// character per column, 'o' where the digit is open and '.' where it is removed. Every other digit stays open
// everywhere and must stay so.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "subsets/SweepCheck.h"

namespace ks::test {

using LayerPicture = std::array<std::string_view, 9>;

inline void setDigitLayer(SolverState& state, int d, const LayerPicture& picture) {
  for (int y = 0; y < kSide; ++y) {
    if (picture[y].size() != 9) throw std::invalid_argument("picture rows have nine places");
    for (int x = 0; x < kSide; ++x) {
      const char place = picture[y][static_cast<std::size_t>(x)];
      if (place == '.')
        state.cube.remove(x, y, d);
      else if (place != 'o')
        throw std::invalid_argument("picture places are 'o' or '.'");
    }
  }
}

struct LayerCase {
  const char* name;
  int digit;
  Board board;
  LayerPicture before;
  LayerPicture after;
};

// The cells that end differently from the case's `after` picture; empty when the sweep did exactly that.
template <typename Sweep>
std::string layerSweepDifferences(const LayerCase& c, Sweep sweep) {
  SolverState actual = openState();
  setDigitLayer(actual, c.digit, c.before);
  SolverState expected = openState();
  setDigitLayer(expected, c.digit, c.after);
  runSweepOn(actual, c.board, sweep);
  return differingCells(actual, expected);
}

}  // namespace ks::test
