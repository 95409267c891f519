#pragma once
// Helpers for the technique tests of the subsets and the line/box folders: run a sweep on the board as stored
// or on the quarter-turned board (as the technique pass's second run does), and list the cells in which two
// states differ.

#include <random>
#include <string>

#include "core/Cell.h"
#include "deductions/QuarterTurn.h"
#include "support/TestSupport.h"

namespace ks::test {

enum class Board { AsStored, Turned };

// On the turned board the sweep's columns are the real rows; the board is turned on round afterwards, so the
// result reads in real coordinates.
template <typename Sweep>
void runSweepOn(SolverState& state, Board board, Sweep&& sweep) {
  if (board == Board::Turned) turnBoard(state);
  sweep(state);
  if (board == Board::Turned)
    for (int turn = 0; turn < 3; ++turn) turnBoard(state);
}

// "r3c1=3 (expected 13)" for every cell whose open digits differ; empty when the states agree.
inline std::string differingCells(const SolverState& actual, const SolverState& expected) {
  std::string out;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const std::string got = digitsOf(actual, x, y);
      const std::string want = digitsOf(expected, x, y);
      if (got == want) continue;
      if (!out.empty()) out += ' ';
      out += Cell{x, y}.name();
      out += '=';
      out += got;
      out += " (expected ";
      out += want;
      out += ')';
    }
  }
  return out;
}

// A board whose every flag is open with the given chance; sparse boards are full of small subsets and fish.
inline SolverState randomBoard(std::mt19937& random, double openChance) {
  SolverState state = openState();
  std::bernoulli_distribution open(openChance);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      DigitMask mask = 0;
      for (int d = 1; d <= 9; ++d)
        if (open(random)) mask = static_cast<DigitMask>(mask | digitBit(d));
      state.cube.setOpenMask(x, y, mask);
    }
  }
  return state;
}

}  // namespace ks::test
