// The painter against the primitives: on random boards over random screens, painting and renderBoard must
// leave the same pixels, text cells, cursor, colour, pen and path colour. The screens are random so that a
// sprite that touches a pixel the primitives leave alone (or misses one they draw) shows.

#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "display/BoardContents.h"
#include "display/BoardPainter.h"
#include "support/RandomPuzzle.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

// Random pixels in all sixteen colours, random text in random colours, a random pen, colours and cursor.
void scribble(Console& console, std::mt19937& rng) {
  std::uniform_int_distribution<int> colourOf(0, 15), rowOf(1, kTextRows), columnOf(1, kTextColumns);
  for (auto& pixel : console.surface().pixels) pixel = static_cast<std::uint8_t>(colourOf(rng));
  for (int i = 0; i < 40; ++i) {
    console.moveCursor(rowOf(rng), columnOf(rng));
    console.setColour(colourOf(rng));
    console.printText(std::string(1, static_cast<char>('!' + rng() % 90)));
  }
  std::string pathColour = "c";
  pathColour += std::to_string(colourOf(rng));
  console.drawPath(pathColour);
  console.drawCircle(static_cast<float>(rng() % 320), static_cast<float>(rng() % 200), 0, colourOf(rng));
  console.moveCursor(rowOf(rng), columnOf(rng));
  console.setColour(colourOf(rng));
}

// Any open digits (none at all too) and any placed digit 0..9 in every cell, any switches.
void randomBoard(SolverState& state, std::mt19937& rng) {
  for (int c = 0; c < kSide; ++c)
    for (int r = 0; r < kSide; ++r) {
      state.cube.setOpenMask(c, r, static_cast<DigitMask>(rng() & kAllDigits));
      state.cube.setPlaced(c, r, rng() % 3 == 0 ? static_cast<int>(rng() % 10) : 0);
    }
  for (const SwitchInfo& info : kSwitchTable) state.switches.set(info.id, (rng() & 1u) != 0);
}

// Cage sums the label cannot show, cages without a sum, uncaged cells, a cage number no cell carries.
void unusualCages(SolverState& state, std::mt19937& rng) {
  Puzzle puzzle = puzzleOf(state);
  puzzle.cageSums[1] = 0;
  puzzle.cageSums[2] = 150;
  puzzle.cageSums[3] = -7;
  for (int i = 0; i < 6; ++i) puzzle.cageMap.set(static_cast<int>(rng() % 9), static_cast<int>(rng() % 9), 0);
  puzzle.cageCount = std::min(puzzle.cageCount + 1, kMaxCage);
  puzzle.cageSums[static_cast<std::size_t>(puzzle.cageCount)] = 12;
  setPuzzle(state, puzzle);
}

void expectSameAsPrimitives(const BoardPainter& painter, const SolverState& state, std::mt19937& rng) {
  test::ScriptedHost host;
  auto viaPrimitives = std::make_unique<Console>(host);
  scribble(*viaPrimitives, rng);
  auto viaPainter = std::make_unique<Console>(*viaPrimitives);
  renderBoard(*viaPrimitives, state);
  painter.paint(*viaPainter, state);
  EXPECT_EQ(test::screenDifference(*viaPainter, *viaPrimitives), "");
}

TEST(BoardPainter, PaintsWhatThePrimitivesDrawOnRandomBoards) {
  std::mt19937 rng(15);
  auto painter = std::make_unique<BoardPainter>();
  for (int puzzle = 0; puzzle < 12; ++puzzle) {
    auto made = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, 2 + puzzle % 8));
    SolverState& state = made->state;
    if (puzzle % 3 == 2) unusualCages(state, rng);
    painter->prepare(state);
    for (int board = 0; board < 8; ++board) {
      SCOPED_TRACE(::testing::Message() << "puzzle " << puzzle << ", board " << board);
      randomBoard(state, rng);
      expectSameAsPrimitives(*painter, state, rng);
    }
  }
}

TEST(BoardPainter, OneFrameAfterAnotherStaysTheSame) {
  std::mt19937 rng(16);
  auto made = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, 5));
  SolverState& state = made->state;
  auto painter = std::make_unique<BoardPainter>();
  painter->prepare(state);
  test::ScriptedHost host;
  auto viaPrimitives = std::make_unique<Console>(host);
  scribble(*viaPrimitives, rng);
  auto viaPainter = std::make_unique<Console>(*viaPrimitives);
  for (int frame = 0; frame < 10; ++frame) {
    randomBoard(state, rng);
    renderBoard(*viaPrimitives, state);
    painter->paint(*viaPainter, state);
    ASSERT_EQ(test::screenDifference(*viaPainter, *viaPrimitives), "") << "frame " << frame;
  }
}

TEST(BoardPainter, AStateWithAnotherPuzzleIsDrawnWithThePrimitives) {
  std::mt19937 rng(17);
  auto prepared = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, 4));
  auto other = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, 6));
  auto painter = std::make_unique<BoardPainter>();
  painter->prepare(prepared->state);
  randomBoard(other->state, rng);
  expectSameAsPrimitives(*painter, other->state, rng);
  // Only a sum differs.
  Puzzle changed = puzzleOf(prepared->state);
  changed.cageSums[1] += 1;
  setPuzzle(prepared->state, changed);
  randomBoard(prepared->state, rng);
  expectSameAsPrimitives(*painter, prepared->state, rng);
}

TEST(BoardPainter, AnUnpreparedPainterDrawsWithThePrimitives) {
  std::mt19937 rng(18);
  auto made = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, 3));
  randomBoard(made->state, rng);
  expectSameAsPrimitives(BoardPainter{}, made->state, rng);
}

TEST(BoardPainter, EverySpriteFitsItsRectangle) { EXPECT_TRUE(boardSprites().usable); }

}  // namespace
}  // namespace ks
