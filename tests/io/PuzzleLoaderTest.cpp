/*
 * Puzzle texts and files go through test::parseInto and test::loadInto, and the outcome is
 * compared with a state built by test::makeState or with the expected LoadFailure; nullopt means
 * success. Most texts start from one valid 27-cage puzzle with a single detail changed, so a
 * failing case points at the reading rule it names. The ParsePuzzle tests work on strings in
 * memory, while the LoadPuzzle tests put real files, folders and pipes into a temporary directory
 * to cover names, permissions and size. A refused load must leave the state it was given
 * unchanged, and several tests check this by comparing before and after.
 */
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "support/LoadInto.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

using Rows = std::array<std::string, 9>;

// Each row cut into three cages of three cells: cage = 3 * row + column / 3 + 1, so 27 cages.
const Rows kBaseRows = {
    "010101020202030303", "040404050505060606", "070707080808090909", "101010111111121212", "131313141414151515",
    "161616171717181818", "191919202020212121", "222222232323242424", "252525262626272727",
};

// Sums run from 3 to 42 and repeat after 40 cages: cage 1 gets 4, cage 27 gets 30, cage 40 gets 3.
// Neighbouring cages differ, so a sum given to the wrong neighbour shows up.
std::vector<int> baseSums(int count) {
  std::vector<int> sums;
  for (int c = 1; c <= count; ++c) sums.push_back(c % 40 + 3);
  return sums;
}

// Plain decimal text, one string per sum; tests overwrite single entries to try odd spellings.
std::vector<std::string> sumLines(const std::vector<int>& sums) {
  std::vector<std::string> lines;
  for (int s : sums) lines.push_back(std::to_string(s));
  return lines;
}

// The order is the file's own: nine grid lines first, then the sums from cage 1 upwards.
std::vector<std::string> lines(const Rows& rows, const std::vector<std::string>& sums) {
  std::vector<std::string> out(rows.begin(), rows.end());
  out.insert(out.end(), sums.begin(), sums.end());
  return out;
}

// The line end also follows the last part, so a text without a final line end has to be cut
// afterwards.
std::string joined(const std::vector<std::string>& parts, const std::string& end = "\n") {
  std::string out;
  for (const std::string& part : parts) out += part + end;
  return out;
}

std::string baseFile(const std::string& end = "\n") { return joined(lines(kBaseRows, sumLines(baseSums(27))), end); }

// The rows are taken by value, so kBaseRows stays intact and calls can be nested to change two
// rows. The row index counts from 0.
Rows withRow(Rows rows, int row, std::string text) {
  rows[static_cast<std::size_t>(row)] = std::move(text);
  return rows;
}

// The views borrow the strings of rows, which live until the call returns.
SolverState expected(const Rows& rows, const std::vector<int>& sums) {
  std::array<std::string_view, 9> views;
  for (std::size_t i = 0; i < 9; ++i) views[i] = rows[i];
  return test::makeState(views, sums);
}

// Compares the puzzle data alone; the cube and candidateTotal are left out, so a test that cares
// about them has to compare them itself. The name tells which case of a table failed.
void expectPuzzle(const SolverState& actual, const SolverState& want, const char* name) {
  EXPECT_EQ(actual.cageMap, want.cageMap) << name;
  EXPECT_EQ(actual.cageCount, want.cageCount) << name;
  EXPECT_EQ(actual.cageSums, want.cageSums) << name;
}

struct LoadCase {
  const char* name;
  std::string content;
  SolverState want;
};

TEST(ParsePuzzle, ReadsGridAndSums) {
  const std::vector<int> sums27 = baseSums(27);
  const SolverState base = expected(kBaseRows, sums27);
  const std::vector<std::string> baseSumLines = sumLines(sums27);
  // The 27 sums stay as they are, so this suits grids whose largest cage number is still 27; a
  // grid reaching a higher number needs more sums.
  auto withGrid = [&](const Rows& rows) { return joined(lines(rows, baseSumLines)); };
  std::vector<std::string> shiftedSums = baseSumLines;
  // A comma separates sums just as a line end does. "8,9" gives cage 1 the sum 8 and cage 2 the
  // sum 9; the second line is then removed so that cage 3 keeps its own sum.
  shiftedSums[0] = "8,9";
  shiftedSums.erase(shiftedSums.begin() + 1);
  std::vector<int> shiftedSumValues = sums27;
  shiftedSumValues[0] = 8;
  shiftedSumValues[1] = 9;
  std::vector<std::string> oddSums = baseSumLines;
  // Sums are read leniently: leading digits count and the rest is dropped (12abc gives 12), text
  // without a number or an empty line gives 0, a minus sign is kept, and 7.5 is rounded to 8.
  // Inside quotes the comma does not separate, so "2,1" is one sum, read as 2.
  oddSums[0] = "12abc";
  oddSums[1] = "abc";
  oddSums[2] = "";
  oddSums[3] = "-3";
  oddSums[4] = " 7.5";
  oddSums[5] = "\"2,1\"";
  std::vector<int> oddSumValues = sums27;
  oddSumValues[0] = 12;
  oddSumValues[1] = 0;
  oddSumValues[2] = 0;
  oddSumValues[3] = -3;
  oddSumValues[4] = 8;
  oddSumValues[5] = 2;
  Rows commaRows = kBaseRows;
  // Rows 3 and 4 share one line with a comma between them, and the separate row 4 is erased below,
  // so eight lines still carry nine grid rows.
  commaRows[3] = kBaseRows[3] + "," + kBaseRows[4];
  std::vector<std::string> commaLines(commaRows.begin(), commaRows.end());
  commaLines.erase(commaLines.begin() + 4);
  commaLines.insert(commaLines.end(), baseSumLines.begin(), baseSumLines.end());
  Rows tabRows = kBaseRows;
  // The double tab falls inside the third two-character number, so the row reads correctly only if
  // tabs vanish before the pairs are cut. The closing tab must not shift the pairs, as a trailing
  // blank does.
  for (std::string& row : tabRows) row = "\t" + row.substr(0, 5) + "\t\t" + row.substr(5) + "\t";
  const std::string eof(1, '\x1a');

  // A grid line is read as nine pairs counted from its right end. With a trailing blank, the last
  // 18 characters begin at the second one, so 01 01 01 02 becomes 10 10 10 20, the last pair "3 "
  // is 3, and the largest cage is 30, hence 30 sums. In a line shorter than the tail a pair needs,
  // the pair comes from the start of the line: "272625" gives 27 seven times, then 26 and 25.
  const LoadCase cases[] = {
      {"LF line ends", baseFile("\n"), base},
      {"CR LF line ends", baseFile("\r\n"), base},
      {"CR line ends", baseFile("\r"), base},
      {"no line end after the last sum", baseFile().substr(0, baseFile().size() - 1), base},
      {"sum lines beyond cageCount ignored", baseFile() + "99999\nabc\n", base},
      {"19-character line, first character ignored", withGrid(withRow(kBaseRows, 0, "7" + kBaseRows[0])), base},
      {"300-character line read from its last 18",
       withGrid(withRow(kBaseRows, 0, std::string(282, '9') + kBaseRows[0])), base},
      {"leading blanks of a line skipped, blanks before digits below 10",
       withGrid(withRow(kBaseRows, 0, " 1 1 1 2 2 2 3 3 3")), base},
      {"digits below 10 with leading blank inside the line", withGrid(withRow(kBaseRows, 2, "07 7 7 8 8 8 9 9 9")),
       base},
      {"quoted grid line keeps its comma", withGrid(withRow(kBaseRows, 0, "\"x," + kBaseRows[0] + "\"junk")), base},
      {"comma ends a grid line", joined(commaLines), base},
      {"tabs dropped", withGrid(tabRows), base},
      {"char 26 ends the file after the sums", baseFile() + eof + "garbage", base},
      {"trailing blank shifts every pair",
       joined(lines(withRow(kBaseRows, 0, kBaseRows[0] + " "), sumLines(baseSums(30)))),
       expected(withRow(kBaseRows, 0, "101010202020303003"), baseSums(30))},
      {"short line: whole line when shorter than the tail", withGrid(withRow(kBaseRows, 8, "272625")),
       expected(withRow(kBaseRows, 8, "272727272727272625"), sums27)},
      {"empty grid line, cages 13..15 then in no cell", withGrid(withRow(kBaseRows, 4, "")),
       expected(withRow(kBaseRows, 4, "000000000000000000"), sums27)},
      {"grid line of blanks only", withGrid(withRow(kBaseRows, 4, "      ")),
       expected(withRow(kBaseRows, 4, "000000000000000000"), sums27)},
      {"comma in a sum line gives the next cage its sum", joined(lines(kBaseRows, shiftedSums)),
       expected(kBaseRows, shiftedSumValues)},
      {"sums 12abc, abc, empty, -3, 7.5, quoted", joined(lines(kBaseRows, oddSums)), expected(kBaseRows, oddSumValues)},
      {"a cage of exactly ten cells",
       withGrid(withRow(withRow(kBaseRows, 0, "010101010101010101"), 1, "010404050505060606")),
       expected(withRow(withRow(kBaseRows, 0, "010101010101010101"), 1, "010404050505060606"), sums27)},
      {"nine empty lines: no cages, no sums", "\n\n\n\n\n\n\n\n\n",
       expected(Rows{"000000000000000000", "000000000000000000", "000000000000000000", "000000000000000000",
                     "000000000000000000", "000000000000000000", "000000000000000000", "000000000000000000",
                     "000000000000000000"},
                {})},
  };
  for (const LoadCase& c : cases) {
    // A fresh state for each case, so that values from the previous one cannot make it pass.
    SolverState state;
    EXPECT_EQ(test::parseInto(c.content, state), std::nullopt) << c.name;
    expectPuzzle(state, c.want, c.name);
  }
}

// These texts must end in InvalidFile; several sit just past a limit that the accepted cases above
// reach, such as eleven cells in a cage against ten.
TEST(ParsePuzzle, RefusesInvalidFiles) {
  const std::vector<std::string> sums = sumLines(baseSums(27));
  // Cage numbers count from 1 and the vector from 0, hence the minus one.
  auto withSum = [&](int cage, std::string text) {
    std::vector<std::string> s = sums;
    s[static_cast<std::size_t>(cage - 1)] = std::move(text);
    return joined(lines(kBaseRows, s));
  };
  auto withGrid = [&](const Rows& rows) { return joined(lines(rows, sums)); };
  std::string eightRows = joined(std::vector<std::string>(kBaseRows.begin(), kBaseRows.begin() + 8));
  // One sum short of the 27 the grid calls for. Blanks without a line end do not stand in for it,
  // although an empty line among the sums reads as 0.
  std::vector<std::string> fewSums(sums.begin(), sums.begin() + 26);
  std::string junk;
  // Every seventh byte is NUL and the others lie between 0x80 and 0xE3, so no digit, comma or line
  // end occurs in the 3000 bytes.
  for (int i = 0; i < 3000; ++i) junk += static_cast<char>(i % 7 == 0 ? 0 : 0x80 + i % 100);

  // The later negative number sits in a line of 20 characters: the last 18 pair up as 16, 16, -1,
  // so the sign must be noticed after valid pairs. A negative sum, in contrast, is accepted.
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"only blanks", "        "},
      {"only blanks and tabs", "  \t  \t"},
      {"file ends inside the grid", eightRows},
      {"file ends inside the sums", joined(lines(kBaseRows, fewSums))},
      {"blanks in place of the last sum", joined(lines(kBaseRows, fewSums)) + "   "},
      {"char 26 before the last sums", joined(lines(kBaseRows, fewSums)) + "\x1a"
                                                                           "27\n"},
      {"binary junk without line ends", junk},
      {"sum 99999", withSum(5, "99999")},
      {"sum 32768", withSum(5, "32768")},
      {"sum 1e9", withSum(27, "1e9")},
      {"negative cage number", withGrid(withRow(kBaseRows, 0, "-10101020202030303"))},
      {"negative cage number later in the line", withGrid(withRow(kBaseRows, 5, "161616-1171717181818"))},
      {"cage of eleven cells", withGrid(withRow(withRow(kBaseRows, 0, "010101010101010101"), 1, "010104050505060606"))},
  };
  for (const auto& [name, content] : cases) {
    SolverState state;
    EXPECT_EQ(test::parseInto(content, state), LoadFailure::InvalidFile) << name;
  }
}

// A failed load leaves the state as it was; a good one replaces the puzzle data and nothing else.
TEST(ParsePuzzle, TouchesOnlyThePuzzleData) {
  // Cage 98 starts with the sum 21, so the check for 0 further down proves that the load cleared
  // it.
  SolverState state = expected(withRow(kBaseRows, 0, "989898020202030303"), baseSums(98));
  // Gives the cube a position of its own, so that a load which reset it would be noticed.
  test::setCells(state, "r1c1=12 r9c9=9");
  const SolverState before = state;

  // Each row takes 19 characters with its line end, so 100 characters stop five characters into
  // the sixth row.
  EXPECT_EQ(test::parseInto(baseFile().substr(0, 100), state), LoadFailure::InvalidFile);
  expectPuzzle(state, before, "after a failure");

  ASSERT_EQ(test::parseInto(baseFile(), state), std::nullopt);
  expectPuzzle(state, expected(kBaseRows, baseSums(27)), "after success");
  EXPECT_EQ(state.cageSums[98], 0) << "entries above cageCount are cleared";
  EXPECT_EQ(state.cube, before.cube);
  EXPECT_EQ(state.candidateTotal, before.candidateTotal);
}

// Whatever the bytes, parsing ends with a result and never leaves a state the solver cannot use.
TEST(ParsePuzzle, RandomBytesNeverBreakTheState) {
  // A fixed seed makes each run try the same texts, so a failure can be repeated.
  std::mt19937 random(20240611);
  // The literal is split after \x1a because a and b are hex digits and would be taken into the
  // escape.
  const std::string alphabet =
      "0123456789 \r\n,\"\t-+.eE\x1a"
      "ab";
  for (int round = 0; round < 2000; ++round) {
    std::string content;
    // Lengths run from 0 to 399. Even rounds draw from all 256 byte values, odd rounds from
    // characters that mean something to the parser and so get further into it.
    std::size_t length = random() % 400;
    for (std::size_t i = 0; i < length; ++i)
      content += round % 2 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    SolverState state;
    const SolverState before = state;
    std::optional<LoadFailure> result = test::parseInto(content, state);
    if (result) {
      EXPECT_EQ(*result, LoadFailure::InvalidFile);
      expectPuzzle(state, before, "failure");
      continue;
    }
    // Index 0 counts the cells in no cage. The size check below starts at 1, since any number of
    // cells may be without a cage.
    std::array<int, kMaxCage + 1> cells{};
    int largest = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        ++cells[static_cast<std::size_t>(state.cageMap.at(x, y))];
        largest = std::max(largest, state.cageMap.at(x, y));
      }
    // The count is the largest number in the grid, not the number of cages with cells, and it is 0
    // for a grid without cages.
    EXPECT_EQ(state.cageCount, largest);
    for (int c = 1; c <= kMaxCage; ++c) EXPECT_LE(cells[static_cast<std::size_t>(c)], kMaxCageCells);
    for (int c = state.cageCount + 1; c <= kMaxCage; ++c) EXPECT_EQ(state.cageSums[static_cast<std::size_t>(c)], 0);
  }
}

class LoadPuzzle : public ::testing::Test {
 protected:
  // The process id and the test name keep tests that run at the same time out of each other's
  // directory.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("ks-loader-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  // Removing files needs write and search rights on the directory, so these are restored first.
  // The error_code overloads keep a failed clean-up from throwing.
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // The temporary stream is destroyed at the end of its statement, so the content is flushed and
  // the file closed before the path is handed out.
  std::string write(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
  }

  std::filesystem::path dir_;
  SolverState state;
};

TEST_F(LoadPuzzle, LoadsARegularFile) {
  ASSERT_EQ(test::loadInto(write("good.txt", baseFile("\r\n")), state), std::nullopt);
  expectPuzzle(state, expected(kBaseRows, baseSums(27)), "good.txt");
}

// A missing folder on the way gives the same answer as a missing file.
TEST_F(LoadPuzzle, MissingFile) {
  EXPECT_EQ(test::loadInto(path("absent.txt"), state), LoadFailure::MissingFile);
  EXPECT_EQ(test::loadInto(path("no-such-dir/absent.txt"), state), LoadFailure::MissingFile);
}

TEST_F(LoadPuzzle, NamesThatAreNoRegularFileAreBadFileNames) {
  std::filesystem::create_directory(path("folder.txt"));
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a loader that
  // simply opened it would hang the test.
  ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0600), 0);
  std::string file = write("plain.txt", baseFile());
  EXPECT_EQ(test::loadInto(path("folder.txt"), state), LoadFailure::BadFileName) << "directory";
  EXPECT_EQ(test::loadInto(path("pipe.txt"), state), LoadFailure::BadFileName) << "fifo";
  EXPECT_EQ(test::loadInto("/dev/null", state), LoadFailure::BadFileName) << "device";
  EXPECT_EQ(test::loadInto(file + "/inner.txt", state), LoadFailure::BadFileName) << "a file used as a folder";
  // The part before the NUL names a valid puzzle, so a loader that stopped at the NUL would
  // succeed instead of refusing.
  EXPECT_EQ(test::loadInto(file + std::string(1, '\0') + "x", state), LoadFailure::BadFileName) << "NUL in the name";
  EXPECT_EQ(test::loadInto(std::string(5000, 'n') + ".txt", state), LoadFailure::BadFileName) << "name too long";
  expectPuzzle(state, SolverState{}, "state untouched");
}

TEST_F(LoadPuzzle, FileWithoutReadPermissionIsABadFileName) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
  std::string file = write("locked.txt", baseFile());
  // The file exists but cannot be opened, which must not be reported as MissingFile.
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  EXPECT_EQ(test::loadInto(file, state), LoadFailure::BadFileName);
}

TEST_F(LoadPuzzle, FilesAboveOneMebibyteAreInvalid) {
  std::string content = baseFile();
  // The padding follows the 27th sum, where text is ignored, so the size alone decides between the
  // two loads.
  content += std::string(static_cast<std::size_t>(kMaxPuzzleFileBytes) - content.size(), 'x');
  EXPECT_EQ(test::loadInto(write("exact.txt", content), state), std::nullopt) << "exactly 1 MiB";
  EXPECT_EQ(test::loadInto(write("over.txt", content + "x"), state), LoadFailure::InvalidFile) << "one byte more";
}

// /proc/self/mem is a regular file whose first page cannot be read: a read error after a successful open.
TEST_F(LoadPuzzle, ReadErrorIsAnInvalidFile) {
  if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
  EXPECT_EQ(test::loadInto("/proc/self/mem", state), LoadFailure::InvalidFile);
}

}  // namespace
}  // namespace ks
