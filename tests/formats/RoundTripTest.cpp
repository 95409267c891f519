// Every sample puzzle of puzzles/, written in every format and read back (by detection, and with the format
// named), is the same puzzle; where a format cannot hold the puzzle, its writer says why.
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "formats/FormatTable.h"

namespace ks {
namespace {

// The one pair of the table that a format cannot hold, and the words of the writer's reason.
const std::map<std::pair<std::string, std::string>, std::string> kRefusals = {
    {{"small-cages", "solo"}, "one-cell cage"},
};

TEST(FormatRoundTrip, EverySamplePuzzleThroughEveryFormat) {
  int puzzles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KS_SOURCE_DIR) / "puzzles")) {
    if (entry.path().extension() != ".txt") continue;
    ++puzzles;
    const std::string name = entry.path().stem().string();
    const Puzzle original = test::puzzleFileText(test::fileText(entry.path()));
    for (const FormatInfo& format : formatTable()) {
      SCOPED_TRACE(name + " as " + std::string(format.name));
      const WriteResult written = format.write(original);
      const auto refusal = kRefusals.find({name, std::string(format.name)});
      if (refusal != kRefusals.end()) {
        ASSERT_FALSE(written.ok());
        EXPECT_NE(written.error().find(refusal->second), std::string::npos) << written.error();
        continue;
      }
      ASSERT_TRUE(written.ok()) << written.error();
      const std::string& text = written.value();
      EXPECT_EQ(detectFormat(text), format.id);
      EXPECT_EQ(test::imported(text).puzzle, original);
      EXPECT_EQ(test::imported(text, format.id).puzzle, original);
    }
  }
  EXPECT_GE(puzzles, 5);
}

}  // namespace
}  // namespace ks
