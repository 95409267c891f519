// The sample puzzles of puzzles/ are what the README, the benchmark and anyone trying the program start from,
// so each must be exactly what it claims: a well-formed file, a pure killer whose .sol meets every cage, and
// one solution only, as counted by a backtracking search that shares no code with the solver's techniques.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "support/KillerSolutionCount.h"
#include "support/LoadInto.h"
#include "support/RandomPuzzle.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

using test::countKillerSolutions;
using test::Grid;
using test::KillerCages;

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reading order, row 0 first, as in the .sol file.
Grid readSolution(const std::filesystem::path& file, std::string& problem) {
  std::string text = readWhole(file);
  Grid grid{};
  if (text.size() < static_cast<std::size_t>(kCells)) {
    problem = "fewer than 81 characters";
    return grid;
  }
  for (int i = 0; i < kCells; ++i) {
    char ch = text[static_cast<std::size_t>(i)];
    if (ch < '1' || ch > '9') problem = "character " + std::to_string(i) + " is not a digit 1..9";
    grid[static_cast<std::size_t>(cellIndex(i % kSide, i / kSide))] = ch - '0';
  }
  std::string rest = text.substr(static_cast<std::size_t>(kCells));
  if (rest != "\n" && rest != "\r\n") problem = "the 81 digits are not followed by one line end";
  return grid;
}

// Nothing but nine grid lines of 18 digits and one decimal sum line per cage, each ending in CR LF: the loader
// would accept far looser files, and a sample is meant to show the plain form.
std::string layoutProblem(const std::string& text, int cageCount) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) return "the last line does not end in CR LF";
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  if (lines.size() != static_cast<std::size_t>(kSide + cageCount)) return "not 9 + cageCount lines";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string where = "line " + std::to_string(i + 1);
    if (line.empty() || !std::all_of(line.begin(), line.end(), isDigit)) return where + " holds more than digits";
    if (i < static_cast<std::size_t>(kSide) && line.size() != 18) return where + " is not 18 digits";
  }
  return {};
}

bool isSolvedSudoku(const Grid& grid) {
  for (int i = 0; i < kSide; ++i) {
    unsigned row = 0, column = 0, box = 0;
    for (int j = 0; j < kSide; ++j) {
      row |= 1u << grid[static_cast<std::size_t>(cellIndex(j, i))];
      column |= 1u << grid[static_cast<std::size_t>(cellIndex(i, j))];
      box |= 1u << grid[static_cast<std::size_t>(cellIndex(3 * (i % 3) + j % 3, 3 * (i / 3) + j / 3))];
    }
    if (row != 0x3FE || column != 0x3FE || box != 0x3FE) return false;
  }
  return true;
}

std::vector<int> cellsOf(const SolverState& state, int cage) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (state.cageMap.cells()[static_cast<std::size_t>(cell)] == cage) cells.push_back(cell);
  return cells;
}

bool connected(const std::vector<int>& cells) {
  std::vector<int> reached{cells.front()};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    int x = reached[i] / kSide, y = reached[i] % kSide;
    for (int other : cells) {
      int ox = other / kSide, oy = other % kSide;
      bool touches = std::abs(ox - x) + std::abs(oy - y) == 1;
      if (touches && std::find(reached.begin(), reached.end(), other) == reached.end()) reached.push_back(other);
    }
  }
  return reached.size() == cells.size();
}

std::vector<std::filesystem::path> samplePuzzles() {
  std::vector<std::filesystem::path> files;
  std::filesystem::path folder = std::filesystem::path(KS_SOURCE_DIR) / "puzzles";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(SamplePuzzles, TheFolderHoldsTheSamples) {
  std::vector<std::filesystem::path> files = samplePuzzles();
  ASSERT_FALSE(files.empty());
  auto has = [&files](const char* name) {
    return std::any_of(files.begin(), files.end(), [name](const auto& f) { return f.filename() == name; });
  };
  EXPECT_TRUE(has("sample.txt")) << "the README's example";
}

class EachSample : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(EachSample, IsAPureKillerWithOneSolution) {
  const std::filesystem::path& file = GetParam();
  auto state = std::make_unique<SolverState>();
  ASSERT_FALSE(test::loadInto(file.string(), *state).has_value()) << file << " does not load";
  EXPECT_EQ(layoutProblem(readWhole(file), state->cageCount), "");

  std::string problem;
  std::filesystem::path solutionFile = file;
  solutionFile.replace_extension(".sol");
  Grid solution = readSolution(solutionFile, problem);
  ASSERT_EQ(problem, "") << solutionFile;
  ASSERT_TRUE(isSolvedSudoku(solution));

  for (int cell = 0; cell < kCells; ++cell)
    EXPECT_NE(state->cageMap.cells()[static_cast<std::size_t>(cell)], 0) << "cell " << cell << " is in no cage";
  for (int cage = 1; cage <= state->cageCount; ++cage) {
    std::vector<int> cells = cellsOf(*state, cage);
    ASSERT_FALSE(cells.empty()) << "cage " << cage << " has no cell";
    EXPECT_TRUE(connected(cells)) << "cage " << cage;
    unsigned seen = 0;
    int sum = 0;
    for (int cell : cells) {
      int d = solution[static_cast<std::size_t>(cell)];
      EXPECT_EQ(seen & (1u << d), 0u) << "digit " << d << " twice in cage " << cage;
      seen |= 1u << d;
      sum += d;
    }
    EXPECT_EQ(sum, state->cageSums[static_cast<std::size_t>(cage)]) << "cage " << cage;
  }

  test::SolutionCount count = countKillerSolutions(test::cagesOf(*state), 2);
  ASSERT_EQ(count.count, 1);
  EXPECT_EQ(count.found[0], solution);
}

std::string testName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
  std::string name = info.param.stem().string();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(SamplePuzzles, EachSample, ::testing::ValuesIn(samplePuzzles()), testName);

// The counter itself, on cages whose number of solutions is known by construction.

KillerCages singleCells(const Grid& grid) {
  KillerCages cages;
  cages.sums.push_back(0);
  for (int cell = 0; cell < kCells; ++cell) {
    cages.cageOf[static_cast<std::size_t>(cell)] = cell + 1;
    cages.sums.push_back(grid[static_cast<std::size_t>(cell)]);
  }
  return cages;
}

// Two cells of one row and the same two columns of another row, in two boxes only, holding a b / b a: swapping
// the pairs keeps every row, column and box whole. Pairing each row's two cells into a cage lets both stand.
struct Rectangle {
  int x1, x2, y1, y2;
};

bool findRectangle(const Grid& g, Rectangle& found) {
  auto at = [&g](int x, int y) { return g[static_cast<std::size_t>(cellIndex(x, y))]; };
  for (int y1 = 0; y1 < kSide; ++y1)
    for (int y2 = y1 + 1; y2 < kSide; ++y2)
      for (int x1 = 0; x1 < kSide; ++x1)
        for (int x2 = x1 + 1; x2 < kSide; ++x2) {
          bool twoBoxes = (y1 / 3 == y2 / 3) != (x1 / 3 == x2 / 3);
          if (twoBoxes && at(x1, y1) == at(x2, y2) && at(x2, y1) == at(x1, y2)) {
            found = {x1, x2, y1, y2};
            return true;
          }
        }
  return false;
}

TEST(KillerSolutionCount, CountsTheSolutionsOfConstructedCages) {
  // Any solved grid will do; the counter's first answer for cages that constrain nothing is one.
  KillerCages none;
  test::SolutionCount anyGrid = countKillerSolutions(none, 1);
  ASSERT_EQ(anyGrid.count, 1);
  const Grid grid = anyGrid.found[0];
  ASSERT_TRUE(isSolvedSudoku(grid));

  std::mt19937 rng(7);
  test::RandomPuzzle random = test::makeRandomPuzzle(rng, 1);

  Rectangle r{};
  ASSERT_TRUE(findRectangle(grid, r));
  KillerCages paired = singleCells(grid);
  int a = cellIndex(r.x1, r.y1), b = cellIndex(r.x2, r.y1), c = cellIndex(r.x1, r.y2), d = cellIndex(r.x2, r.y2);
  paired.cageOf[static_cast<std::size_t>(b)] = a + 1;
  paired.cageOf[static_cast<std::size_t>(d)] = c + 1;
  paired.sums[static_cast<std::size_t>(a + 1)] = grid[static_cast<std::size_t>(a)] + grid[static_cast<std::size_t>(b)];
  paired.sums[static_cast<std::size_t>(c + 1)] = grid[static_cast<std::size_t>(c)] + grid[static_cast<std::size_t>(d)];
  Grid swapped = grid;
  std::swap(swapped[static_cast<std::size_t>(a)], swapped[static_cast<std::size_t>(b)]);
  std::swap(swapped[static_cast<std::size_t>(c)], swapped[static_cast<std::size_t>(d)]);

  // A sum no digit pair can make, in one of the paired cages.
  KillerCages impossible = paired;
  impossible.sums[static_cast<std::size_t>(a + 1)] = 2;

  struct Case {
    const char* name;
    KillerCages cages;
    int limit;
    int expectedCount;
    std::vector<Grid> solutions;  // all the cages have
  };
  const std::vector<Case> cases = {
      {"every cell its own cage", singleCells(grid), 5, 1, {grid}},
      {"random single cells", test::cagesOf(random.state), 5, 1, {random.solution}},
      {"two paired rows of a rectangle", paired, 5, 2, {grid, swapped}},
      {"two solutions, limit one", paired, 1, 1, {grid, swapped}},
      {"no solution", impossible, 5, 0, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    test::SolutionCount count = countKillerSolutions(each.cages, each.limit);
    EXPECT_EQ(count.count, each.expectedCount);
    ASSERT_EQ(count.found.size(), static_cast<std::size_t>(count.count));
    for (std::size_t i = 0; i < count.found.size(); ++i) {
      EXPECT_NE(std::find(each.solutions.begin(), each.solutions.end(), count.found[i]), each.solutions.end());
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(count.found[i], count.found[j]);
    }
  }
}

// Cages that leave very many solutions: the count stops at the limit, and what it found are distinct solutions.
TEST(KillerSolutionCount, StopsAtTheLimitOnLooseCages) {
  KillerCages rows;
  rows.sums.assign(kSide + 1, 45);
  for (int cell = 0; cell < kCells; ++cell) rows.cageOf[static_cast<std::size_t>(cell)] = cell % kSide + 1;
  for (int limit : {2, 3}) {
    test::SolutionCount count = countKillerSolutions(rows, limit);
    ASSERT_EQ(count.count, limit);
    for (std::size_t i = 0; i < count.found.size(); ++i) {
      EXPECT_TRUE(isSolvedSudoku(count.found[i]));
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(count.found[i], count.found[j]);
    }
  }
}

}  // namespace
}  // namespace ks
