// A puzzle named on a command line in any exchange format: what sub-commands get from readPuzzleArgument, and
// what the interactive program gets before its window opens.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "formats/PuzzleImport.h"
#include "io/PuzzleArgument.h"

namespace ks {
namespace {

class PuzzleArgumentFormats : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("ks-argument-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string file(const std::string& name, const std::string& content) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  std::filesystem::path dir_;
};

// The sample puzzle's first two cages as a PuzzleFile and as a typed cage list.
constexpr std::string_view kPuzzleFile =
    "010100000000000000\n010000000000000000\n000000000000000000\n000000000000000000\n000000000000000000\n"
    "000000000000000000\n000000000000000000\n000000000000000000\n000000000000000002\n12\n7\n";
constexpr std::string_view kCages = "12: r1c12 r2c1\n7: r9c9\n";

// A PS code with the diagonals flag: one 45-cage per row (ids 0..8).
std::string diagonalPs() {
  std::string text = "3x3:d:k:";
  for (int cell = 0; cell < 81; ++cell) text += std::to_string(45 * 256 + cell / 9) + ":";
  return text;
}

TEST_F(PuzzleArgumentFormats, EveryFormatGivesThePuzzle) {
  const Result<Puzzle> fromFile = readPuzzleArgument(file("a.txt", std::string(kPuzzleFile)));
  const Result<Puzzle> fromCages = readPuzzleArgument(file("b.txt", std::string(kCages)));
  ASSERT_TRUE(fromFile.ok());
  ASSERT_TRUE(fromCages.ok());
  EXPECT_EQ(fromFile.value(), fromCages.value());
}

TEST_F(PuzzleArgumentFormats, MessagesAndWarnings) {
  std::vector<std::string> warnings;
  const Result<Puzzle> sumless = readPuzzleArgument(file("c.txt", ".Cage~0~R1C1~R1C2.Cage~5~R2C1~R2C2"), warnings);
  ASSERT_TRUE(sumless.ok());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("the cage of r1c1 has no sum"), std::string::npos);

  const auto message = [](const Result<Puzzle>& result) {
    return result.ok() ? std::string("(a puzzle)") : result.error();
  };
  EXPECT_EQ(message(readPuzzleArgument(file("d.txt", diagonalPs()))),
            "the puzzle has diagonals, which this program cannot play (it plays plain killers only)");
  EXPECT_EQ(message(readPuzzleArgument(file("e.txt", "0102\n"))), kMatchesNoFormat);
  const std::string missing = (dir_ / "none.txt").string();
  EXPECT_EQ(message(readPuzzleArgument(missing)), "I can't find a file called " + missing);
}

// What is not a file gets its own words, where the prompt says "bad filename" for all of them.
TEST_F(PuzzleArgumentFormats, LoadErrorsSayWhatTheNameIs) {
  const auto message = [](const std::string& path) {
    const Result<Puzzle> result = readPuzzleArgument(path);
    return result.ok() ? std::string("(a puzzle)") : result.error();
  };
  const std::string folder = dir_.string();
  EXPECT_EQ(message(folder), folder + " is a directory, not a puzzle file");
  const std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(message(fifo), fifo + " is a pipe (FIFO), not a puzzle file; '-' reads standard input");
  EXPECT_EQ(message("/dev/null"), "/dev/null is a device, not a puzzle file");
  const std::string locked = file("locked.txt", "010203\n");
  ::chmod(locked.c_str(), 0);
  if (::geteuid() != 0) {
    EXPECT_EQ(message(locked), "cannot open " + locked + ": Permission denied");
  }
  EXPECT_EQ(message(std::string("a\x1b[2Jb\0c", 8)), "the file name a\\x1b[2Jb\\x00c holds a NUL byte");
  const std::string big = file("big.txt", std::string(kMaxPuzzleFileBytes + 1, '0'));
  EXPECT_EQ(message(big), big + " is larger than 1 MiB, which no puzzle is");
}

// The program imports another format itself; a PuzzleFile, or a file that cannot be read, it leaves to the
// loader so that its board messages stay as they are.
TEST_F(PuzzleArgumentFormats, ProgramPuzzleIsImportedOrLeftToTheLoader) {
  std::optional<Puzzle> imported;
  EXPECT_TRUE(importProgramPuzzle(file("f.txt", std::string(kCages)), imported));
  ASSERT_TRUE(imported.has_value());
  EXPECT_EQ(imported->cageCount, 2);

  for (const std::string& path : {file("g.txt", std::string(kPuzzleFile)), file("h.txt", "0102\n"),
                                  (dir_ / "none.txt").string(), dir_.string()}) {
    SCOPED_TRACE(path);
    std::optional<Puzzle> left;
    EXPECT_TRUE(importProgramPuzzle(path, left));
    EXPECT_FALSE(left.has_value());
  }
  std::optional<Puzzle> refused;
  EXPECT_FALSE(importProgramPuzzle(file("i.txt", diagonalPs()), refused));
  EXPECT_FALSE(refused.has_value());
}

}  // namespace
}  // namespace ks
