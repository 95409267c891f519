// The cells of a pattern are listed as a user reads the board, row 1 first and then by column, in the text and
// in the JSON lines alike, whatever order the solver met them in (it walks column by column).
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Cell.h"
#include "explain/ExplanationJson.h"
#include "explain/ExplanationText.h"
#include "explain/SolveExplanation.h"
#include "support/LoadInto.h"

namespace ks {
namespace {

std::unique_ptr<SolverState> loaded(const std::string& name) {
  auto state = std::make_unique<SolverState>();
  const std::string file = (std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / name).string();
  EXPECT_EQ(test::loadInto(file, *state), std::nullopt) << file;
  return state;
}

// Cage 2 of mixed.txt is r1c3 r1c4 r1c5 and r2c4; column by column it would read r1c3 r1c4 r2c4 r1c5.
TEST(CellOrder, ACageIsListedInReadingOrder) {
  const auto state = loaded("mixed.txt");
  const std::string text = explanationText(explainSolve(*state, 1), std::nullopt);
  EXPECT_NE(text.find("cage 2 (r1c3 r1c4 r1c5 r2c4, sum 26)"), std::string::npos) << text.substr(0, 400);
}

TEST(CellOrder, EveryCellListOfEveryRecordIsInReadingOrder) {
  for (const char* name : {"sample.txt", "mixed.txt", "large-cages.txt", "small-cages.txt", "huge-cage.txt"}) {
    const auto state = loaded(name);
    std::istringstream lines(explanationJsonLines(explainSolve(*state, 1), std::nullopt));
    int lists = 0;
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json record = nlohmann::json::parse(line);
      if (!record.contains("cells")) continue;
      std::vector<Cell> cells;
      for (const auto& cell : record["cells"]) cells.push_back(*Cell::parse(cell.get<std::string>()));
      for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_LT(cells[i - 1], cells[i]) << name << ": " << line;
      lists += cells.size() > 1 ? 1 : 0;
    }
    EXPECT_GT(lists, 0) << name;
  }
}

}  // namespace
}  // namespace ks
