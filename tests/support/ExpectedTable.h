#pragma once
// The rows of puzzles/expected.tsv: what each puzzle there is (its verdict and how far the fourteen
// techniques get), for the tests that check it and the benchmarks that time it.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ks::test {

struct ExpectedPuzzle {
  std::filesystem::path file;  // the whole path
  std::string name;            // as the table names it, "hard/k-01.txt"
  std::string verdict;         // unique, none or multiple
  bool solved = false;         // by the solve with all fourteen on
  int candidatesLeft = 0;
  int passes = 0;
  std::optional<int> minSwitches;  // none when all fourteen do not solve it
};

inline std::filesystem::path expectedTablePath() {
  return std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "expected.tsv";
}

// Every row, in the table's order; a row it cannot read throws, so that a broken table fails loudly.
inline std::vector<ExpectedPuzzle> expectedPuzzles() {
  const std::filesystem::path table = expectedTablePath();
  std::ifstream in(table);
  if (!in) throw std::runtime_error("cannot read " + table.string());
  std::vector<ExpectedPuzzle> rows;
  bool header = true;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::istringstream fields(line);
    ExpectedPuzzle row;
    std::string solved, candidates, passes, minSwitches;
    if (!std::getline(fields, row.name, '\t') || !std::getline(fields, row.verdict, '\t') ||
        !std::getline(fields, solved, '\t') || !std::getline(fields, candidates, '\t') ||
        !std::getline(fields, passes, '\t') || !std::getline(fields, minSwitches) ||
        (solved != "yes" && solved != "no"))
      throw std::runtime_error("unreadable row of " + table.string() + ": " + line);
    row.file = table.parent_path() / row.name;
    row.solved = solved == "yes";
    row.candidatesLeft = std::stoi(candidates);
    row.passes = std::stoi(passes);
    if (minSwitches != "-") row.minSwitches = std::stoi(minSwitches);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace ks::test
