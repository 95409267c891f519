// Odd and broken puzzle files taken the whole way: read from a real file and from memory (both must agree),
// and when one loads, solved with every switch on and drawn, the way the program goes on with it. The parsing
// rules of the usual cases are PuzzleLoaderTest's; these are the files the solver and the drawing must survive.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SolveDriver.h"
#include "display/BoardContents.h"
#include "display/BoardGrid.h"
#include "display/OptionsPanel.h"
#include "io/PuzzleLoader.h"
#include "solve/SolveLoop.h"
#include "support/LoadInto.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

// Three-cell cages along each row, cage = 3 * row + column / 3 + 1: 27 cages.
const std::vector<std::string> kTripleRows = {
    "010101020202030303", "040404050505060606", "070707080808090909", "101010111111121212", "131313141414151515",
    "161616171717181818", "191919202020212121", "222222232323242424", "252525262626272727",
};

using Lines = std::vector<std::string>;

std::string joined(const Lines& lines, const std::string& end = "\n") {
  std::string out;
  for (const std::string& line : lines) out += line + end;
  return out;
}

Lines repeated(const std::string& line, int n) { return Lines(static_cast<std::size_t>(n), line); }

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Lines firstRows(int n) { return Lines(kTripleRows.begin(), kTripleRows.begin() + n); }
Lines rowsFrom(int n) { return Lines(kTripleRows.begin() + n, kTripleRows.end()); }

// Bytes that are neither line ends, commas, quotes, tabs, the end-of-file mark nor digits: every grid pair
// made of them reads as cage 0.
std::string junkLine(int seed) {
  std::string line;
  for (int i = 0; i < 40; ++i) {
    int b = (seed * 37 + i * 11) % 136;
    line += static_cast<char>(b < 8 ? b : 0x78 + b);
  }
  return line;
}

struct BadInput {
  const char* name;
  std::string content;
  std::optional<LoadFailure> want;  // nothing: the file loads
  bool mustBeFatal = false;         // a sum no cage of its size can have, so the solve must end in a contradiction
};

std::vector<BadInput> badInputs() {
  const Lines sums27 = repeated("15", 27);
  const Lines sums26 = repeated("15", 26);
  Lines junkGrid;
  for (int row = 0; row < 9; ++row) junkGrid.push_back(junkLine(row));
  Lines scatteredGrid = repeated(std::string(18, '0'), 9);  // cage 7 once in each row, column and box
  for (std::size_t row = 0; row < 9; ++row) scatteredGrid[row].replace(2 * ((row * 4) % 9), 2, "07");
  Lines sparseGrid = repeated(std::string(18, '0'), 9);
  sparseGrid[0] = "010000000000000000";
  sparseGrid[4] = "000000000505000000";
  sparseGrid[8] = "000000000000000099";
  const Lines tenCellGrid = Lines{"010101010101010101", "010404050505060606"} + rowsFrom(2);

  return {
      {"binary junk with line ends: nine lines, no digit, no cage", joined(junkGrid), std::nullopt},
      {"binary junk with line ends but only eight lines", joined(Lines(junkGrid.begin(), junkGrid.begin() + 8)),
       LoadFailure::InvalidFile},
      {"eight CR LF line ends: one grid line short", joined(repeated("", 8), "\r\n"), LoadFailure::InvalidFile},
      {"end-of-file mark in front of a whole puzzle", "\x1a" + joined(kTripleRows + sums27), LoadFailure::InvalidFile},
      {"unclosed quote in the grid swallows the rest", joined(firstRows(4)) + "\"" + joined(rowsFrom(4) + sums27),
       LoadFailure::InvalidFile},
      {"file ends in the middle of a grid line", joined(firstRows(4)) + "0101", LoadFailure::InvalidFile},
      {"sum -32769", joined(kTripleRows + sums26 + Lines{"-32769"}), LoadFailure::InvalidFile},
      {"sum 1e5", joined(kTripleRows + Lines{"1e5"} + sums26), LoadFailure::InvalidFile},
      {"sum 65536, which 16 bits would wrap to 0", joined(kTripleRows + Lines{"65536"} + sums26),
       LoadFailure::InvalidFile},
      {"a 300-character grid line of junk in front of its pairs",
       joined(Lines{std::string(282, '\x7f') + kTripleRows[0]} + rowsFrom(1) + sums27), std::nullopt},
      {"extreme sums a cage cannot have: 32767, -32768, 12abc, -3, 0, quoted",
       joined(kTripleRows + Lines{"32767", "-32768", "12abc", "-3", "0", "\"7\"junk"} + repeated("15", 21)),
       std::nullopt, true},
      {"every sum too small for three digits", joined(kTripleRows + repeated("2", 27)), std::nullopt, true},
      {"every sum too large for three digits", joined(kTripleRows + repeated("25", 27)), std::nullopt, true},
      {"cage numbers 1, 5 and 99 only: the other 96 in no cell",
       joined(sparseGrid + Lines{"4"} + repeated("9", 97) + Lines{"7"}), std::nullopt},
      {"a cage of ten cells, which no sudoku can fill with different digits",
       joined(tenCellGrid + Lines{"45"} + sums26), std::nullopt},
      {"one cage scattered over nine rows, other cage numbers in no cell",
       joined(scatteredGrid + repeated("0", 6) + Lines{"45"}), std::nullopt},
      {"quoted grid field holding a line end", joined(Lines{"\"0101\r\n0202\""} + rowsFrom(1) + sums27), std::nullopt},
      {"grid pairs of signs, points and exponents without a digit that counts",
       joined(repeated("-0+0.00e-.+..ee-00", 9)), std::nullopt},
  };
}

class BadInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("ks-bad-input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string write(const std::string& content) const {
    std::string name = (dir_ / "puzzle.txt").string();
    std::ofstream(name, std::ios::binary | std::ios::trunc) << content;
    return name;
  }

  std::filesystem::path dir_;
};

bool samePuzzle(const SolverState& a, const SolverState& b) {
  return a.cageMap == b.cageMap && a.cageSums == b.cageSums && a.cageCount == b.cageCount;
}

// The board drawn as the program first draws it, then the given solved state rendered into it.
void drawBoard(Console& console, const SolverState& state) {
  console.setGraphicsMode();
  console.clearScreen();
  drawOptionsPanel(console, state.switches);
  drawBoardGrid(console);
  renderBoard(console, state);
}

TEST_F(BadInputs, LoadOrFailAsExpectedAndSurviveASolve) {
  for (const BadInput& input : badInputs()) {
    SCOPED_TRACE(input.name);
    SolverState parsed;
    const std::optional<LoadFailure> result = test::parseInto(input.content, parsed);
    EXPECT_EQ(result, input.want);
    SolverState loaded;
    EXPECT_EQ(test::loadInto(write(input.content), loaded), result) << "the file and the memory path disagree";
    EXPECT_TRUE(samePuzzle(parsed, loaded)) << "the file and the memory path read different puzzles";
    if (result) {
      EXPECT_TRUE(samePuzzle(parsed, SolverState{})) << "a failed load changed the state";
      continue;
    }

    SolverState state = parsed;
    state.switches.setAll(true);
    test::ScriptedHost host;
    Console console(host);
    drawBoard(console, state);
    auto painter = std::make_unique<BoardPainter>();
    painter->prepare(state);
    SolveDriver(state, console, *painter);  // returning at all is the first check: the solve and the drawing end

    EXPECT_TRUE(samePuzzle(state, parsed)) << "solving changed the puzzle data";
    for (DigitMask open : state.cube.openCells()) EXPECT_EQ(open & ~kAllDigits, 0) << "flag outside digits 1..9";
    EXPECT_EQ(state.candidateTotal, countCandidates(state));
    EXPECT_LE(state.candidateTotal, kFullTotal);
    EXPECT_EQ(state.fatal, hasContradiction(state));
    if (input.mustBeFatal) {
      EXPECT_TRUE(state.fatal) << "a sum no cage can have went unnoticed";
    }
    EXPECT_EQ(console.text().rowText(23).find("Fatal") != std::string::npos, state.fatal);
    const auto& pixels = console.canvas().pixels;
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t c) { return c < 16; }))
        << "a pixel outside the 16 colours";

    // Drawing the solved board over a board of fewer eliminations must repaint every pixel it owns: the
    // result equals the board drawn on a fresh screen.
    SolverState unsolved = parsed;
    resetCandidates(unsolved);
    test::ScriptedHost overHost, freshHost;
    Console over(overHost), fresh(freshHost);
    drawBoard(over, unsolved);
    Console painted = over;
    renderBoard(over, state);
    drawBoard(fresh, state);
    EXPECT_TRUE(over.canvas().pixels == fresh.canvas().pixels) << "the board left pixels of the previous one";
    painter->paint(painted, state);
    EXPECT_EQ(test::screenDifference(painted, over), "") << "the painter and the primitives disagree";
  }
}

}  // namespace
}  // namespace ks
