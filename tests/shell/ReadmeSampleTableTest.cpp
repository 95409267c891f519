// The README's table of the sample puzzles says how many cages each has and how far every technique gets
// with it; a reader takes those words as facts, so they are read from the README itself and checked against
// the puzzles in puzzles/ and the solver.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/SolveLoop.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

const std::filesystem::path kSourceDir = KS_SOURCE_DIR;

struct TableRow {
  std::string puzzle;
  std::string cages;   // "27 cages of 2 to 4 cells", "23 cages, one of 9 cells (sum 45)"
  std::string result;  // "solved" or "465 candidates left"
};

// The rows of the table whose header starts "| puzzle | cages |", up to the first line that is not a row.
std::vector<TableRow> sampleTableRows() {
  std::ifstream readme(kSourceDir / "README.md");
  std::vector<TableRow> rows;
  const std::regex row(R"(^\| `([^`]+)` \| ([^|]+?) \| ([^|]+?) \|$)");
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("| puzzle | cages |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("| ---", 0) == 0) continue;
    std::smatch m;
    if (!std::regex_match(line, m, row)) break;
    rows.push_back({m[1], m[2], m[3]});
  }
  return rows;
}

std::vector<int> cageSizes(const SolverState& state) {
  std::vector<int> sizes(static_cast<std::size_t>(state.cageCount) + 1, 0);
  for (std::uint8_t cage : state.cageMap.cells()) ++sizes[cage];
  return sizes;
}

// Checks the cages column: the count, then either the range of sizes or the one cage named with its sum.
void expectCagesAsTold(const SolverState& state, const std::string& told) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(told, m, std::regex(R"(^(\d+) cages)"))) << "unreadable: " << told;
  EXPECT_EQ(state.cageCount, std::stoi(m[1])) << told;
  const std::vector<int> sizes = cageSizes(state);
  EXPECT_EQ(sizes[0], 0) << "a sample has a cell in no cage";
  if (std::regex_search(told, m, std::regex(R"(of (\d+) to (\d+) cells)"))) {
    const auto [smallest, largest] = std::minmax_element(sizes.begin() + 1, sizes.end());
    EXPECT_EQ(*smallest, std::stoi(m[1])) << told;
    EXPECT_EQ(*largest, std::stoi(m[2])) << told;
  } else if (std::regex_search(told, m, std::regex(R"(one of (\d+) cells \(sum (\d+)\))"))) {
    const int size = std::stoi(m[1]), sum = std::stoi(m[2]);
    int matching = 0;
    for (int cage = 1; cage <= state.cageCount; ++cage)
      if (sizes[static_cast<std::size_t>(cage)] == size && state.cageSums[static_cast<std::size_t>(cage)] == sum)
        ++matching;
    EXPECT_EQ(matching, 1) << told;
  } else {
    ADD_FAILURE() << "no cage sizes in: " << told;
  }
}

void expectResultAsTold(const SolverState& state, const std::string& told) {
  std::smatch m;
  if (told == "solved") {
    for (int cell = 0; cell < kCells; ++cell)
      EXPECT_NE(state.cube.placed(cell / kSide, cell % kSide), 0) << "cell " << cell << " has no digit";
    EXPECT_EQ(countCandidates(state), kCells);
  } else if (std::regex_match(told, m, std::regex(R"((\d+) candidates left)"))) {
    EXPECT_EQ(countCandidates(state), std::stoi(m[1]));
  } else {
    ADD_FAILURE() << "unreadable result: " << told;
  }
  EXPECT_FALSE(hasContradiction(state));
}

TEST(ReadmeSampleTable, ListsEverySamplePuzzleOnce) {
  std::vector<std::string> listed;
  for (const TableRow& row : sampleTableRows()) listed.push_back(row.puzzle);
  std::vector<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDir / "puzzles"))
    if (entry.path().extension() == ".txt") present.push_back(entry.path().stem().string());
  std::sort(listed.begin(), listed.end());
  std::sort(present.begin(), present.end());
  ASSERT_FALSE(present.empty());
  EXPECT_EQ(listed, present);
}

TEST(ReadmeSampleTable, CagesAndCandidatesLeftAreAsTheReadmeSays) {
  const std::vector<TableRow> rows = sampleTableRows();
  ASSERT_FALSE(rows.empty()) << "no sample table in README.md";
  for (const TableRow& row : rows) {
    SCOPED_TRACE(row.puzzle);
    auto state = std::make_unique<SolverState>();
    const std::string file = (kSourceDir / "puzzles" / (row.puzzle + ".txt")).string();
    ASSERT_EQ(test::loadInto(file, *state), std::nullopt) << file << " does not load";
    expectCagesAsTold(*state, row.cages);
    solvePuzzle(*state);  // every switch is on in a fresh state
    expectResultAsTold(*state, row.result);
  }
}

}  // namespace
}  // namespace ks
