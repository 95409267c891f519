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

// The PuzzleFile is read as the loader reads a file, whose size its file reader bounds.
TEST(Detection, OversizedTextIsRefusedByEveryReaderButThePuzzleFiles) {
  const std::string huge = "10: r1c1\n" + std::string(kMaxFormatTextBytes, '#');
  for (const FormatInfo& format : formatTable()) {
    if (format.id == FormatId::PuzzleFile) continue;
    const ImportResult read = readFormat(format.id, huge);
    ASSERT_FALSE(read.ok()) << format.name;
    EXPECT_NE(read.error().find("1 MiB"), std::string::npos);
  }
}

// A PuzzleFile with notes after its sums, or sum lines written `23: cage 1`, stays a PuzzleFile: it loads the
// same on the command line as at the prompt.
TEST(Detection, PuzzleFileWithNotesOrLabelledSumsStaysAPuzzleFile) {
  const std::string sample = test::fileText(std::filesystem::path(KS_SOURCE_DIR) / "puzzles/sample.txt");
  const Puzzle loaded = test::puzzleFileText(sample);
  std::string labelled;
  int line = 0;
  for (std::size_t at = 0; at < sample.size();) {
    const std::size_t end = sample.find('\n', at);
    std::string text = sample.substr(at, end - at);
    if (++line > 9 && !text.empty() && text != "\r")
      text = text.substr(0, text.find('\r')) + ": cage " + std::to_string(line - 9) + "\r";
    labelled += text + "\n";
    at = end == std::string::npos ? sample.size() : end + 1;
  }
  for (const std::string& text : {sample + "given to me by Ann, 12 May\r\n15: r1c1 r1c2\r\n", labelled}) {
    SCOPED_TRACE(text.substr(text.size() - 60));
    EXPECT_EQ(detectFormat(text), FormatId::PuzzleFile);
    EXPECT_EQ(canonicalPuzzle(test::imported(text).puzzle), loaded);
  }
}

// What Notepad writes in front of a file changes no detection and no reading.
TEST(Detection, ByteOrderMarkIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string& text :
       {std::string("3: r1c12\n15: r1c345\n"), test::formatSample("EXAMPLE_EXTREME_KILLERS: tarek unsolvable #41"),
        test::formatSample("'Arkham Basement' by BremSter")}) {
    SCOPED_TRACE(text.substr(0, 40));
    const FormatId plain = detectFormat(text);
    EXPECT_NE(plain, FormatId::PuzzleFile);
    EXPECT_EQ(detectFormat(bom + text), plain);
    EXPECT_EQ(test::imported(bom + text).puzzle, test::imported(text).puzzle);
  }
}

}  // namespace
}  // namespace ks
