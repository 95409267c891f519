// The f-puzzles JSON: what counts as a given, a jigsaw, a variant, and what is refused as broken.
#include <gtest/gtest.h>

#include "formats/FPuzzlesFormat.h"
#include "formats/FormatSamples.h"

namespace ks {
namespace {

// A 9 x 9 grid whose cell r1c1 is `first`, every other cell `{}`.
std::string jsonWith(const std::string& first, const std::string& rest = "") {
  std::string grid = "[";
  for (int row = 0; row < 9; ++row) {
    grid += row > 0 ? ",[" : "[";
    for (int column = 0; column < 9; ++column) grid += (column > 0 ? "," : "") + (row + column == 0 ? first : "{}");
    grid += "]";
  }
  return R"({"size":9,"grid":)" + grid + R"(],"killercage":[{"cells":["R1C1","R1C2"],"value":"10"}])" + rest + "}";
}

TEST(FPuzzlesFormat, OnlyMarkedValuesAreGivens) {
  EXPECT_EQ(test::imported(jsonWith(R"({"value":3})")).puzzle.cageCount, 1);  // a solver's entry, not a clue
  const Puzzle given = test::imported(jsonWith(R"({"value":3,"given":true})")).puzzle;
  EXPECT_EQ(given.cageCount, 1);
  EXPECT_EQ(given.cageMap.at(0, 0), given.cageMap.at(1, 0));
  EXPECT_EQ(given.givens[cellIndex(0, 0)], 3);
  // The usual box of a cell is no jigsaw; another is.
  EXPECT_EQ(test::imported(jsonWith(R"({"region":0})")).puzzle.cageCount, 1);
  EXPECT_NE(test::refusal(jsonWith(R"({"region":4})")).find("jigsaw regions"), std::string::npos);
}

TEST(FPuzzlesFormat, RefusalsAndErrors) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {jsonWith(R"({"value":4294967301,"given":true})"), "the given of r1c1 is no digit 1..9"},
      {jsonWith("{}", R"(,"diagonal+":true)"), "a diagonal (bottom left to top right)"},
      {jsonWith("{}", R"(,"diagonal-":false,"thermometer":[],"title":"x","solution":[1])"), ""},
      {jsonWith("{}", R"(,"newrule":[{"cells":["R1C1"]}])"), "the rule 'newrule'"},
      {jsonWith("{}", R"(,"killercage":[{"cells":["R1C1"],"value":"?"}])"), "has the total \"?\", no whole number"},
      {jsonWith("{}", R"(,"killercage":[{"cells":["R0C1"],"value":"3"}])"), "no cell of the 9 x 9 grid"},
      {R"({"size":16,"grid":[]})", "the puzzle is 16 x 16"},
      {R"({"size":-3,"grid":[]})", "no grid size"},
      {R"({"size":9,"grid":[[]]})", "the f-puzzles grid is not 9 rows"},
      {R"({"size":9,"grid":)", "no JSON object"},
      {R"({"size":9,"grid":)" + std::string(100, '[') + std::string(100, ']') + "}", "nested too deeply"},
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE(text.substr(text.size() > 90 ? text.size() - 90 : 0));
    if (words.empty()) {
      EXPECT_EQ(test::imported(text).puzzle.cageCount, 1);  // empty or false keys and harmless keys add nothing
      continue;
    }
    const ImportResult result = importPuzzleText(text);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find(words), std::string::npos) << result.error();
  }
}

// Text labels, lines, rectangles and circles are drawing only: the puzzle imports, with a note of what was left.
TEST(FPuzzlesFormat, DecorationsAreLeftOutWithANote) {
  const ImportedPuzzle labelled = test::imported(
      jsonWith("{}", R"(,"text":[{"cells":["R5C5"],"value":"start here"}],"line":[],"circle":[{"cells":["R1C1"]}])"));
  EXPECT_EQ(labelled.puzzle.cageCount, 1);
  ASSERT_EQ(labelled.warnings.size(), 2u);
  EXPECT_EQ(labelled.warnings[0], "the f-puzzles circle decorations are drawing only, no rule: left out");
  EXPECT_EQ(labelled.warnings[1], "the f-puzzles text decorations are drawing only, no rule: left out");
}

// A total too large for a sum is out of range, whether the JSON has it as a number or as a string.
TEST(FPuzzlesFormat, LargeTotalsAreOutOfRange) {
  for (const std::string value : {"40000", "\"40000\"", "\"4000000000\"", "99999999999999999999"}) {
    SCOPED_TRACE(value);
    const std::string message =
        test::refusal(jsonWith("{}", R"(,"killercage":[{"cells":["R5C5"],"value":)" + value + "}]"));
    EXPECT_NE(message.find("out of range (a sum is 1 to 32767)"), std::string::npos) << message;
  }
  EXPECT_NE(
      test::refusal(jsonWith("{}", R"(,"killercage":[{"cells":["R5C5"],"value":"12a"}])")).find("no whole number"),
      std::string::npos);
}

}  // namespace
}  // namespace ks
