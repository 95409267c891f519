#pragma once
// The way a fuzz input is taken, shared by the fuzz target and the replay test of saved inputs, so that a
// saved input replays exactly what found it: parse into a fresh state; when that loads, prepare the state as
// the program does after loading and solve and draw it under several switch sets, one state reused like the
// command loop reuses it. A broken expectation throws: the fuzzer sees an uncaught exception as a crash, a
// test as a failure.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/SolverState.h"
#include "core/TechniqueSwitches.h"
#include "display/BoardContents.h"
#include "display/BoardGrid.h"
#include "display/BoardPainter.h"
#include "display/Console.h"
#include "display/OptionsPanel.h"
#include "shell/PuzzleLoader.h"
#include "shell/SolveDriver.h"
#include "shell/SolveLoop.h"
#include "support/TestSupport.h"

namespace ks::fuzz {

struct BrokenExpectation : std::logic_error {
  using std::logic_error::logic_error;
};

inline void require(bool ok, const char* what) {
  if (!ok) throw BrokenExpectation(what);
}

// Nobody is there: no keys, no typing, and nothing to show. The console only ever draws into memory.
class SilentHost : public Host {
 public:
  void present(const Canvas&) override {}
  KeyEvent pollKey() override { return KeyEvent::ended(); }
  TypedInput waitTyped() override { return {}; }
  void beep() override {}
};

struct LoadOutcome {
  std::optional<LoadFailure> failure;
  SolverState state;
};

inline bool samePuzzle(const SolverState& a, const SolverState& b) {
  return a.cageMap == b.cageMap && a.cageSums == b.cageSums && a.cageCount == b.cageCount;
}

// Parses into a fresh state and checks what the loader promises of either outcome.
inline LoadOutcome parseAndCheck(std::string_view content) {
  LoadOutcome out;
  const SolverState untouched;
  out.failure = test::parseInto(content, out.state);
  if (out.failure) {
    require(*out.failure == LoadFailure::InvalidFile, "parsing failed with something but InvalidFile");
    require(samePuzzle(out.state, untouched), "a failed parse changed the state");
    return out;
  }
  std::array<int, kMaxCage + 1> cells{};
  int largest = 0;
  for (std::uint8_t cage : out.state.cageMap.cells()) {
    require(cage <= kMaxCage, "cage number above the largest allowed");
    ++cells[cage];
    largest = largest > cage ? largest : cage;
  }
  require(out.state.cageCount == largest, "cageCount is not the largest cage number of the grid");
  for (int c = 1; c <= kMaxCage; ++c) {
    require(cells[static_cast<std::size_t>(c)] <= kMaxCageCells, "a cage has more cells than allowed");
    if (c > out.state.cageCount) require(out.state.cageSums[static_cast<std::size_t>(c)] == 0, "sum beyond cageCount");
  }
  return out;
}

inline TechniqueSwitches switchesFromBits(std::uint32_t bits) {
  TechniqueSwitches switches;
  for (std::size_t i = 0; i < kSwitchTable.size(); ++i) switches.set(kSwitchTable[i].id, ((bits >> i) & 1u) != 0);
  return switches;
}

// FNV-1a: every byte of the input has a say in the third switch set, so mutations reach all of them.
inline std::uint32_t inputHash(std::string_view content) {
  std::uint32_t h = 2166136261u;
  for (char ch : content) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  return h;
}

// What a solve may leave behind whatever the puzzle: the puzzle itself as loaded (the quarter turns put the
// cage map back), digit flags only for 1..9, placed digits only 1..9, a total that counts the flags, and the
// fatal flag telling the truth.
inline void checkSolvedState(const SolverState& state, const SolverState& loaded) {
  require(samePuzzle(state, loaded), "solving changed the puzzle data");
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      require((state.cube.openMask(x, y) & ~kAllDigits) == 0, "a flag outside digits 1..9");
      require(state.cube.placed(x, y) >= 0 && state.cube.placed(x, y) <= 9, "a placed digit outside 0..9");
    }
  require(state.candidateTotal == countCandidates(state), "candidateTotal does not count the open flags");
  require(state.fatal == hasContradiction(state), "the fatal flag disagrees with the board");
}

// The board as the program first shows it: frame, options panel, grids, then the solve draws into them.
inline void drawFrame(Console& console, const SolverState& state) {
  console.setGraphicsMode();
  console.clearScreen();
  drawOptionsPanel(console, state.switches);
  drawBoardGrid(console);
}

inline void solveAndDrawAll(const SolverState& loaded, std::string_view content) {
  const std::array<TechniqueSwitches, 3> sets = {switchesFromBits(~0u), switchesFromBits(0u),
                                                 switchesFromBits(inputHash(content))};
  const SolverState& prepared = loaded;
  SilentHost host;
  Console console(host);
  SolverState state = prepared;
  auto painter = std::make_unique<BoardPainter>();
  painter->prepare(state);
  drawFrame(console, state);
  for (const TechniqueSwitches& switches : sets) {
    state.switches = switches;
    drawOptionsPanel(console, state.switches);
    // The new board over the previous one, once with the primitives and once with the painter.
    const auto viaPrimitives = std::make_unique<Console>(console);
    const auto viaPainter = std::make_unique<Console>(console);
    SolveDriver(state, console, *painter);
    checkSolvedState(state, loaded);
    renderBoard(*viaPrimitives, state);
    painter->paint(*viaPainter, state);
    require(test::screenDifference(*viaPainter, *viaPrimitives).empty(),
            "the painter and the primitives draw differently");
  }
  // A solve starts from scratch, so nothing the earlier solves left in the scratch tables may change it.
  SolverState fresh = prepared;
  fresh.switches = sets.back();
  solvePuzzle(fresh);
  require(fresh.cube == state.cube, "a solve depends on what earlier solves left behind");
}

}  // namespace ks::fuzz
