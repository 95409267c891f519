// Every sample string of samples.tsv, imported to the puzzle its source describes or refused for the
// reason it must be. Where the formats notes give the puzzle as a PuzzleFile (worked examples checked there
// against published solutions), the import must equal it; elsewhere the figures the sources give.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "formats/FormatTable.h"
#include "formats/FormatText.h"
#include "formats/PuzzleFileWriter.h"
#include "formats/SudokuWikiFormat.h"
#include "io/PuzzleLoader.h"

namespace ks {
namespace {

using test::formatSample;
using test::imported;
using test::refusal;

// Nine grid lines and the sums on one line, as the notes print them.
std::string puzzleFile(std::string_view grid, std::string_view sums) {
  std::string text(grid);
  for (char ch : sums) text += ch == ' ' ? '\n' : ch;
  return text + '\n';
}

constexpr std::string_view kFlowersPuzzleFileGrid =
    "010102020203030304\n"
    "050101010202030404\n"
    "050506060606070408\n"
    "050906100707070408\n"
    "090911101010070808\n"
    "091211111110130814\n"
    "091211131313131414\n"
    "121215161617171714\n"
    "121515151616161717\n";
constexpr std::string_view kFlowersPuzzleFileSums = "28 19 24 20 19 23 19 26 28 24 32 24 29 19 22 21 28";

constexpr std::string_view kYak94PuzzleFileGrid =
    "010202030304040505\n"
    "010203030404050506\n"
    "010708090910111106\n"
    "010708091210101306\n"
    "141414141213131313\n"
    "151416161217181920\n"
    "152121161717181920\n"
    "152222232324242520\n"
    "222223232424252520\n";
constexpr std::string_view kYak94PuzzleFileSums =
    "18 16 23 21 15 20 13 8 10 22 7 10 32 18 18 12 17 4 12 14 13 19 23 22 18";

constexpr std::string_view kArkhamPuzzleFileGrid =
    "010100020202000303\n"
    "010000000400000003\n"
    "000500060407000800\n"
    "050506060907070808\n"
    "101000090909001111\n"
    "121213130914141515\n"
    "001200131614001500\n"
    "170000181619000020\n"
    "171718180019192020\n";
constexpr std::string_view kArkhamPuzzleFileSums = "12 15 10 13 16 12 11 15 15 13 10 12 10 10 21 6 9 19 14 10";

constexpr std::string_view kSudokuWikiPuzzleFileGrid =
    "010203040405060606\n"
    "010203040405050507\n"
    "010208080809101007\n"
    "011112131309141015\n"
    "161117171814141915\n"
    "162017212222231924\n"
    "252020212626262724\n"
    "252828282929302724\n"
    "313131282929302724\n";
constexpr std::string_view kSudokuWikiPuzzleFileSums =
    "17 15 10 20 26 11 11 11 17 16 11 1 6 9 16 11 17 9 9 18 16 8 4 10 16 11 21 18 18 14 8";

Puzzle worked(std::string_view grid, std::string_view sums) { return test::puzzleFileText(puzzleFile(grid, sums)); }

TEST(SampleImport, WorkedExamplesImportToThePuzzleFilesOfTheNotes) {
  EXPECT_EQ(imported(formatSample("YAK 94 (Yet Another Killer #94, Jean-Christophe)")).puzzle,
            worked(kYak94PuzzleFileGrid, kYak94PuzzleFileSums));
  EXPECT_EQ(imported(formatSample("SudokuWiki Version A example (official docs)")).puzzle,
            worked(kSudokuWikiPuzzleFileGrid, kSudokuWikiPuzzleFileSums));
  EXPECT_EQ(imported(formatSample("'Arkham Basement' by BremSter")).puzzle,
            worked(kArkhamPuzzleFileGrid, kArkhamPuzzleFileSums));
}

// The same puzzle published twice, in two formats: both must give the notes' PuzzleFile.
TEST(SampleImport, KillingWithFlowersAndTarekUnsolvable41AreOnePuzzle) {
  const Puzzle flowers =
      imported(formatSample("example_puzzles 'Cages & sums': Killing with flowers (= tarek unsolvable #41)")).puzzle;
  const Puzzle tarek = imported(formatSample("EXAMPLE_EXTREME_KILLERS: tarek unsolvable #41")).puzzle;
  EXPECT_EQ(flowers, tarek);
  EXPECT_EQ(flowers, worked(kFlowersPuzzleFileGrid, kFlowersPuzzleFileSums));
}

// The notes print the grid of the seed-12345 killer whole and its first three sums: 37 cages, total 405.
TEST(SampleImport, SoloSeedKillerHasTheGridOfTheNotes) {
  const Puzzle solo = imported(formatSample("Solo 3x3k seed 12345")).puzzle;
  const std::string text = writePuzzleFile(solo).value();
  EXPECT_EQ(text.substr(0, 9 * 19),
            "010102030405060707\n080802030405060909\n101112031314151617\n101112181314151617\n"
            "192021182223232424\n192021252226272424\n282828252926273030\n313132332934343435\n"
            "363632333737353535\n");
  EXPECT_EQ(text.substr(9 * 19, 8), "17\n8\n19\n");
  EXPECT_EQ(solo.cageCount, 37);
  EXPECT_EQ(test::sumOfSums(solo), 405);
}

// The given 5 at r1c2 leaves the 17-cage r1c1 r1c2 as a 5-cage of its own and a 12-cage at r1c1.
TEST(SampleImport, SoloGivenStaysAGiven) {
  const Puzzle plain = imported(formatSample("Solo 3x3k seed 12345")).puzzle;
  const Puzzle given =
      imported(formatSample("Solo 3x3k seed 12345 with a hand-added given (accepted by sgt-solo --print)")).puzzle;
  EXPECT_EQ(given.cageMap, plain.cageMap);
  EXPECT_EQ(given.cageSums, plain.cageSums);
  EXPECT_EQ(given.givens[cellIndex(1, 0)], 5);
  EXPECT_EQ(std::count(given.givens.begin(), given.givens.end(), 0), kCells - 1);
}

// Full killers: every cell caged, and the sums add up to the grid's 405.
TEST(SampleImport, FullKillersCoverTheGrid) {
  const std::vector<std::pair<std::string, int>> samples = {
      {"TAREK_ALL[1]", -1},
      {"TAREK_ALL[2]", -1},
      {"MATHEMAGIC_KILLERS[1]", -1},
      {"example_puzzles 'Cages & sums': Killer (Wikipedia image)", 29},
  };
  for (const auto& [name, cages] : samples) {
    SCOPED_TRACE(name);
    const ImportedPuzzle sample = imported(formatSample(name));
    EXPECT_EQ(test::cellsInNoCage(sample.puzzle), 0);
    EXPECT_EQ(test::sumOfSums(sample.puzzle), 405);
    EXPECT_TRUE(sample.warnings.empty());
    if (cages > 0) {
      EXPECT_EQ(sample.puzzle.cageCount, cages);
    }
  }
}

// Wecoc #1: the centre cell 0000 is uncaged although id 0 is also the 20-cage r3c2 r3c3 r4c2 r5c2.
TEST(SampleImport, PsSumZeroIsAnUncagedCellWhateverItsId) {
  const Puzzle wecoc = imported(formatSample("EXAMPLE_EXTREME_KILLERS: Wecoc #1")).puzzle;
  EXPECT_EQ(wecoc.cageMap.at(4, 4), 0);
  EXPECT_EQ(test::cellsInNoCage(wecoc), 1);
  const int cage = wecoc.cageMap.at(1, 2);
  EXPECT_EQ(wecoc.cageSums[cage], 20);
  for (auto [x, y] : {std::pair{2, 2}, {1, 3}, {1, 4}}) EXPECT_EQ(wecoc.cageMap.at(x, y), cage);
  int cells = 0;
  for (std::uint8_t c : wecoc.cageMap.cells()) cells += c == cage ? 1 : 0;
  EXPECT_EQ(cells, 4);
}

// Cages without a sum: their cells become uncaged, one warning per cage of more than one cell.
TEST(SampleImport, CagesWithoutSumsAreUncagedWithAWarning) {
  struct Case {
    std::string name;
    int uncaged;
    int warnings;
    int cages;
  };
  const std::vector<Case> cases = {
      {"EXAMPLE_OTHER_VARIANTS: Killer sudoku [0 cage, hard]", 12, 2, -1},  // two 6-cell 0 cages
      // 21 summed cages cover 57 cells; the two 0 cages (4 and 3 cells) are among the 24 left.
      {"EXAMPLE_OTHER_VARIANTS: Killer sudoku [0 cage]", 24, 2, 21},
      {"EXAMPLE_SLOW_CASES: White Room  - killer sudoku", 63, 0, 8},  // partial coverage, all cages summed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportedPuzzle sample = imported(formatSample(c.name));
    EXPECT_EQ(test::cellsInNoCage(sample.puzzle), c.uncaged);
    EXPECT_EQ(sample.warnings.size(), static_cast<std::size_t>(c.warnings));
    for (const std::string& warning : sample.warnings) EXPECT_NE(warning.find("no sum"), std::string::npos) << warning;
    if (c.cages > 0) {
      EXPECT_EQ(sample.puzzle.cageCount, c.cages);
    }
  }
}

TEST(SampleImport, VariantsAndOverlapsAreRefusedByName) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"HS_KILLERS[1]", {"diagonals"}},
      {"EXAMPLE_OTHER_VARIANTS: Killer sudoku [overlap]", {"overlapping cages", "r1c5"}},
      {"Solo 3x3xk seed 12345 (killer X)", {"diagonals"}},
      {"Solo 9jk seed 12345 (jigsaw killer)", {"jigsaw regions"}},
      {"'Self-contained' by Lavaloid (killer, knight)", {"anti-knight"}},
      {"'Killer Whirlwind' by Kennyfa", {"difference dots", "ratio dots"}},
      {"'Blitz' by Patrick: Killer (with and without sums), Little Killer, Even, Odd",
       {"little killer", "odd cells", "even cells"}},
  };
  for (const auto& [name, words] : cases) {
    SCOPED_TRACE(name);
    const std::string message = refusal(formatSample(name));
    for (const std::string& word : words) EXPECT_NE(message.find(word), std::string::npos) << message;
    EXPECT_NE(message.find("cannot play"), std::string::npos) << message;
  }
}

TEST(SampleImport, EverySampleIsDetectedAsItsFormat) {
  const std::map<std::string, FormatId> tags = {{"ps", FormatId::Ps},
                                                {"arrow", FormatId::Arrow},
                                                {"iss", FormatId::Iss},
                                                {"solo", FormatId::Solo},
                                                {"sudokuwiki-a", FormatId::SudokuWiki},
                                                {"fpuzzles", FormatId::FPuzzles}};
  int samples = 0;
  for (const test::FormatSampleRow& row : test::formatSampleRows()) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(tags.contains(row.tag)) << row.tag;
    EXPECT_EQ(detectFormat(row.text), tags.at(row.tag));
    ++samples;
  }
  EXPECT_GT(samples, 0);
}

}  // namespace
}  // namespace ks
