// Detection by content: every PuzzleFile the project has stays a PuzzleFile, and look-alikes of the other
// formats go where they belong.
#include <filesystem>

#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "formats/FormatTable.h"

namespace ks {
namespace {

// The sample puzzles and the loader's seeds and regressions, good and broken: none may change its reader.
TEST(Detection, EveryPuzzleFileOfTheProjectStaysAPuzzleFile) {
  int files = 0;
  for (const char* folder : {"puzzles", "tests/fuzz/corpus/loader", "tests/fuzz/regressions/loader",
                             "tests/fuzz/corpus/search", "tests/fuzz/regressions/search"}) {
    const std::filesystem::path dir = std::filesystem::path(KS_SOURCE_DIR) / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file() || entry.path().extension() == ".sol" || entry.path().extension() == ".cube")
        continue;
      SCOPED_TRACE(entry.path().string());
      EXPECT_EQ(detectFormat(test::fileText(entry.path())), FormatId::PuzzleFile);
      ++files;
    }
  }
  EXPECT_GT(files, 20);
}

TEST(Detection, LookAlikes) {
  const std::vector<std::pair<std::string, FormatId>> cases = {
      // 81 characters of a plain sudoku: dots and digits are arrow characters, but no arrow points.
      {std::string("..3.5..") + std::string(74, '.'), FormatId::PuzzleFile},
      {"3x3k#12345", FormatId::Solo},
      {"  3x3kdb:zzzc,_,1  ", FormatId::Solo},
      {"3x3::k:1:2", FormatId::Ps},
      {"https://f-puzzles.com/?id=abcdefgh", FormatId::FPuzzles},
      {"https://sudokupad.app/abc123xyz0", FormatId::FPuzzles},
      {"{\"size\":9}", FormatId::FPuzzles},
      {"https://www.sudokuwiki.org/killersudoku.aspx?L9B...", FormatId::SudokuWiki},
      {"# copied from https://f-puzzles.com/?id=abc\n10: r1c1 r1c2\n", FormatId::Cages},
      {".Cage~3~R1C1~R1C2", FormatId::Iss},
      {std::string(kMaxFormatTextBytes + 1, ' ') + "10: r1c1\n", FormatId::PuzzleFile},
  };
  for (const auto& [text, format] : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_EQ(detectFormat(text), format);
  }
}

// What cannot be read without the site, and what is no puzzle, is refused with what to do instead.
TEST(Detection, LinksAndSeedsThatNeedTheSiteAreRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"3x3k#12345", "Solo random seed"},
      {"https://f-puzzles.com/?id=abcdefgh", "kept on the site's server"},
      {"https://sudokupad.app/abc123xyz0", "kept on the site's server"},
      {"https://f-puzzles.com/?load=N4IgzglgXgpiBcBOANCALhNAbO8QE", "cut or corrupted"},
      {"https://www.sudokuwiki.org/killersudoku.aspx?L9B123", "copy the plain link"},
      {"3x3k:zzzc,a,1", "cage borders of the Solo ID are too short"},
      {"3x3::k:0:0", "a PS code has 81 numbers, this one has 2"},
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE(text);
    const std::string message = test::refusal(text);
    EXPECT_NE(message.find(words), std::string::npos) << message;
  }
}

TEST(Detection, OversizedTextIsRefusedByEveryReader) {
  const std::string huge = "10: r1c1\n" + std::string(kMaxFormatTextBytes, '#');
  for (const FormatInfo& format : formatTable()) {
    if (format.read == nullptr) continue;
    const ReadResult read = readFormat(format.id, huge);
    ASSERT_TRUE(std::holds_alternative<FormatError>(read)) << format.name;
    EXPECT_NE(std::get<FormatError>(read).message.find("1 MiB"), std::string::npos);
  }
}

}  // namespace
}  // namespace ks
