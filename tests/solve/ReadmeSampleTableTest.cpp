// The README's table of the sample puzzles says how many cages each has and how far every technique gets
// with it; a reader takes those words as facts, so they are read from the README itself and checked against
// the puzzles in puzzles/ and the solver.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "solve/SolveLoop.h"
#include "support/LoadInto.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

const std::filesystem::path kSourceDir = KS_SOURCE_DIR;

struct TableRow {
  std::string puzzle;
  std::string cages;   // "27 cages of 2 to 4 cells", "23 cages, one of 9 cells (sum 45)"
  std::string result;  // "solved" or "465 candidates left"
};

std::string trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// "| `name` | cages | result |" as its three cells; nothing for any other line.
std::optional<TableRow> tableRow(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t at = 1;
  if (line.size() < 2 || line.front() != '|' || line.back() != '|') return std::nullopt;
  for (std::size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
    cells.push_back(trimmed(std::string_view(line).substr(at, bar - at)));
  if (cells.size() != 3 || cells[0].size() < 3 || cells[0].front() != '`' || cells[0].back() != '`')
    return std::nullopt;
  return TableRow{cells[0].substr(1, cells[0].size() - 2), cells[1], cells[2]};
}

// The rows of the table whose header starts "| puzzle | cages |", up to the first line that is not a row.
std::vector<TableRow> sampleTableRows() {
  std::ifstream readme(kSourceDir / "README.md");
  std::vector<TableRow> rows;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("| puzzle | cages |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("| ---", 0) == 0) continue;
    std::optional<TableRow> row = tableRow(line);
    if (!row) break;
    rows.push_back(*row);
  }
  return rows;
}

// Whether the whole of `text` matches the scanf `format`, whose one or three %d land in `numbers`.
bool scanAll(const std::string& text, const std::string& format, std::array<int, 3>& numbers) {
  int end = -1;
  const std::string untilEnd = format + "%n";
  if (format.find("%d") == format.rfind("%d"))
    std::sscanf(text.c_str(), untilEnd.c_str(), &numbers[0], &end);
  else
    std::sscanf(text.c_str(), untilEnd.c_str(), &numbers[0], &numbers[1], &numbers[2], &end);
  return end == static_cast<int>(text.size());
}

std::vector<int> cageSizes(const SolverState& state) {
  std::vector<int> sizes(static_cast<std::size_t>(state.cageCount) + 1, 0);
  for (std::uint8_t cage : state.cageMap.cells()) ++sizes[cage];
  return sizes;
}

// Checks the cages column: the count, then either the range of sizes or the one cage named with its sum.
void expectCagesAsTold(const SolverState& state, const std::string& told) {
  const std::vector<int> sizes = cageSizes(state);
  EXPECT_EQ(sizes[0], 0) << "a sample has a cell in no cage";
  std::array<int, 3> n{};
  if (scanAll(told, "%d cages of %d to %d cells", n)) {
    EXPECT_EQ(state.cageCount, n[0]) << told;
    const auto [smallest, largest] = std::minmax_element(sizes.begin() + 1, sizes.end());
    EXPECT_EQ(*smallest, n[1]) << told;
    EXPECT_EQ(*largest, n[2]) << told;
  } else if (scanAll(told, "%d cages, one of %d cells (sum %d)", n)) {
    EXPECT_EQ(state.cageCount, n[0]) << told;
    int matching = 0;
    for (int cage = 1; cage <= state.cageCount; ++cage)
      if (sizes[static_cast<std::size_t>(cage)] == n[1] && state.cageSums[static_cast<std::size_t>(cage)] == n[2])
        ++matching;
    EXPECT_EQ(matching, 1) << told;
  } else {
    ADD_FAILURE() << "unreadable cages: " << told;
  }
}

void expectResultAsTold(const SolverState& state, const std::string& told) {
  std::array<int, 3> n{};
  if (told == "solved") {
    for (int cell = 0; cell < kCells; ++cell)
      EXPECT_NE(state.cube.placed(cell / kSide, cell % kSide), 0) << "cell " << cell << " has no digit";
    EXPECT_EQ(countCandidates(state), kCells);
  } else if (scanAll(told, "%d candidates left", n)) {
    EXPECT_EQ(countCandidates(state), n[0]);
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
