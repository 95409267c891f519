// The picture sub-command from the outside: the three kinds by extension, any other refused before the puzzle
// is even read, and files that are either whole or not there.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "display/PngReadBack.h"
#include "support/PdfPages.h"
#include "support/ProgramRun.h"

namespace ks {
namespace {

const std::string kSample = std::string("'") + KS_SOURCE_DIR + "/puzzles/sample.txt'";

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST(PictureCommand, WritesEachKindByItsExtension) {
  const auto folder = test::freshFolder("picture-kinds");
  for (const char* name : {"board.svg", "board.png", "board.pdf", "BOARD.PNG"}) {
    const test::ProgramRun run = test::runProgram("picture " + kSample + " --candidates -o " + quoted(folder / name));
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  const test::PngReadBack png = test::readPng((folder / "board.png").string());
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 480u);
  EXPECT_EQ(png.height, 480u);
  EXPECT_TRUE(test::readPng((folder / "BOARD.PNG").string()).ok);
  EXPECT_EQ(test::pdfFacts((folder / "board.pdf").string()).pages, 1);
  std::ifstream svg(folder / "board.svg");
  std::string head(5, '\0');
  svg.read(head.data(), 5);
  EXPECT_EQ(head, "<?xml");
  EXPECT_EQ(test::entriesIn(folder), 4u) << "no temporary file is left";
}

TEST(PictureCommand, RefusesAnotherExtensionBeforeReadingThePuzzle) {
  const auto folder = test::freshFolder("picture-refused");
  for (const char* name : {"board.gif", "board", "board.svg.txt"}) {
    // The puzzle does not exist: the extension is what is said, so nothing was read first.
    const test::ProgramRun run =
        test::runProgram("picture " + quoted(folder / "missing.txt") + " -o " + quoted(folder / name));
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_NE(run.err.find("a picture is a .svg, .png or .pdf file"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("find"), std::string::npos) << run.err;
  }
  EXPECT_EQ(test::entriesIn(folder), 0u);
}

TEST(PictureCommand, SaysWhatIsWrongWithThePuzzleOrTheCommandLine) {
  const auto folder = test::freshFolder("picture-wrong");
  const test::ProgramRun missing =
      test::runProgram("picture " + quoted(folder / "nope.txt") + " -o " + quoted(folder / "b.png"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("nope.txt"), std::string::npos) << missing.err;
  EXPECT_EQ(test::runProgram("picture " + kSample).status, 2) << "-o is required";
  EXPECT_EQ(test::entriesIn(folder), 0u);
}

TEST(PictureCommand, LeavesNoHalfWrittenFile) {
  const auto folder = test::freshFolder("picture-atomic");
  // The target is a folder: the rename fails, the folder stays as it was and no temporary file remains.
  std::filesystem::create_directory(folder / "taken.png");
  const test::ProgramRun taken = test::runProgram("picture " + kSample + " -o " + quoted(folder / "taken.png"));
  EXPECT_EQ(taken.status, 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.png"));
  EXPECT_EQ(test::entriesIn(folder), 1u);
  // A folder that does not exist: nothing is written anywhere.
  const test::ProgramRun nowhere = test::runProgram("picture " + kSample + " -o " + quoted(folder / "no" / "b.png"));
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(test::entriesIn(folder), 1u);
  // An old file is replaced whole.
  std::ofstream(folder / "old.png") << "not a picture";
  EXPECT_EQ(test::runProgram("picture " + kSample + " -o " + quoted(folder / "old.png")).status, 0);
  EXPECT_TRUE(test::readPng((folder / "old.png").string()).ok);
  EXPECT_EQ(test::entriesIn(folder), 2u);
}

}  // namespace
}  // namespace ks
