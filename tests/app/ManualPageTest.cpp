// The manual page's key table is written by hand; the keys themselves live in the switch table and
// CommandKeys.h. Every key there must have its row in the page, with the switch's name, so that the two
// cannot drift apart unnoticed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandKeys.h"
#include "core/TechniqueSwitches.h"

namespace ks {
namespace {

std::vector<std::string> manualPageLines() {
  std::ifstream page(std::filesystem::path(KS_SOURCE_DIR) / "packaging" / "killer-sudoku.6");
  std::vector<std::string> lines;
  for (std::string line; std::getline(page, line);) lines.push_back(line);
  return lines;
}

// The rows between .TS and .TE whose first cell is a key.
std::vector<std::string> keyRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  bool inTable = false;
  for (const std::string& line : lines) {
    if (line == ".TS")
      inTable = true;
    else if (line == ".TE")
      inTable = false;
    else if (inTable && line.size() > 2 && line[1] == '\t')
      rows.push_back(line);
  }
  return rows;
}

TEST(ManualPage, HasARowForEveryKeyWithItsSwitchName) {
  const std::vector<std::string> rows = keyRows(manualPageLines());
  ASSERT_FALSE(rows.empty()) << "no key table in packaging/killer-sudoku.6";
  auto rowOf = [&rows](char key) {
    auto found = std::find_if(rows.begin(), rows.end(), [key](const std::string& row) { return row[0] == key; });
    return found == rows.end() ? std::string() : *found;
  };
  for (const SwitchInfo& info : kSwitchTable) {
    const std::string name(info.label.substr(0, info.label.size() - 1));  // "b1:" -> "b1"
    EXPECT_EQ(rowOf(info.key).rfind(std::string(1, info.key) + "\t" + name + "\t", 0), 0u)
        << "no row '" << info.key << "<tab>" << name << "' in the key table";
  }
  for (char key : {kAllSwitchesKey, kEndKey})
    EXPECT_EQ(rowOf(key).rfind(std::string(1, key) + "\t\t", 0), 0u) << "no row for the key " << key;
  EXPECT_EQ(rows.size(), kSwitchTable.size() + 2) << "the table lists a key the program does not have";
}

}  // namespace
}  // namespace ks
