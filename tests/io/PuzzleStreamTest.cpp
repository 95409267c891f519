// Puzzles piped in: a stream of generated puzzles becomes one named puzzle per line; any other text is one
// puzzle of its own format; a line that is not a puzzle is refused with its number.
#include <gtest/gtest.h>

#include "io/PuzzleStream.h"

namespace ks {
namespace {

// Nine row cages of sum 45 as the cages format writes them, in a JSON string.
std::string rowsAsCages() {
  std::string text;
  for (int row = 1; row <= 9; ++row) text += "45: r" + std::to_string(row) + "c123456789\\n";
  return text;
}

TEST(PuzzleStream, EveryLineOfAGeneratedStreamIsANamedPuzzle) {
  const std::string stream = "{\"seed\":7,\"index\":12,\"puzzle\":\"" + rowsAsCages() + "\",\"cages\":9}\n\n" +
                             "{\"seed\":7,\"index\":13,\"puzzle\":\"" + rowsAsCages() + "\"}\n";
  ASSERT_TRUE(looksLikePuzzleStream(stream));
  const Result<std::vector<NamedPuzzle>> puzzles = readPuzzleStream(stream);
  ASSERT_TRUE(puzzles.ok()) << puzzles.error();
  ASSERT_EQ(puzzles.value().size(), 2u);
  EXPECT_EQ(puzzles.value()[0].name, "seed 7 #12");
  EXPECT_EQ(puzzles.value()[1].name, "seed 7 #13");
  const Puzzle& puzzle = puzzles.value()[0].puzzle;
  EXPECT_EQ(puzzle.cageCount, 9);
  EXPECT_EQ(puzzle.cageMap.at(4, 2), puzzle.cageMap.at(8, 2));
  EXPECT_NE(puzzle.cageMap.at(4, 2), puzzle.cageMap.at(4, 3));
}

TEST(PuzzleStream, OtherTextIsOnePuzzleNamedDash) {
  std::string text;
  for (int row = 1; row <= 9; ++row) text += "45: r" + std::to_string(row) + "c123456789\n";
  EXPECT_FALSE(looksLikePuzzleStream(text));
  const Result<std::vector<NamedPuzzle>> puzzles = readPuzzleStream(text);
  ASSERT_TRUE(puzzles.ok()) << puzzles.error();
  ASSERT_EQ(puzzles.value().size(), 1u);
  EXPECT_EQ(puzzles.value()[0].name, "-");
  EXPECT_EQ(puzzles.value()[0].puzzle.cageCount, 9);
}

TEST(PuzzleStream, ALineThatIsNoPuzzleIsRefusedByNumber) {
  const std::string good = "{\"seed\":1,\"index\":0,\"puzzle\":\"" + rowsAsCages() + "\"}\n";
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {good + "not json\n", "line 2: not a JSON object"},
      {good + "{\"seed\":1}\n", "line 2: no \"puzzle\" text"},
      {good + good + "{\"puzzle\":\"45: r1c1 zz\"}\n", "line 3: "},
  };
  for (const auto& c : cases) {
    const Result<std::vector<NamedPuzzle>> puzzles = readPuzzleStream(c.text);
    ASSERT_FALSE(puzzles.ok()) << c.text;
    EXPECT_EQ(puzzles.error().rfind(c.reason, 0), 0u) << puzzles.error();
  }
}

}  // namespace
}  // namespace ks
