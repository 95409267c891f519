// The four forms of a user's progress, recognised by content, and the one line that says what is wrong with
// a progress that is none of them or not a whole grid.
#include <string>

#include <gtest/gtest.h>

#include "formats/ImportRules.h"
#include "formats/Progress.h"

namespace ks {
namespace {

// r1c1 = 5 and r1c2 = 3 placed, r1c3 noted 1,2 (where the form has notes), everything else empty.
constexpr std::string_view kDigitRows =
    "530000000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n";

// Takes the row first and counts from 1, as the messages name cells, whereas cellIndex takes the
// column first and counts from 0: at(1, 3), which is r1c3, becomes cellIndex(2, 0).
int at(int row, int column) { return cellIndex(column - 1, row - 1); }

// The separator goes only between tokens, so the result neither starts nor ends with one; callers
// that join it to further cells must add their own blank.
std::string repeated(std::string_view token, int times, std::string_view separator = " ") {
  std::string out;
  for (int k = 0; k < times; ++k) out += (k > 0 ? std::string(separator) : "") + std::string(token);
  return out;
}

// A cube line: the first three cells given, every other cell with digits 1..9 open.
std::string cubeLine(std::string_view first, std::string_view second, std::string_view third) {
  // A cube cell is ten digits: the placed digit or 0, then one flag for each of the digits 1 to 9.
  // So "5000010000" is a placed 5 with flag 5 set, and "0110000000" is an empty cell with 1 and 2
  // open. The filler brings the line to 3 + 78 = 81 cells.
  return std::string(first) + " " + std::string(second) + " " + std::string(third) + " " +
         repeated("0111111111", kCells - 3) + "\n";
}

// An f-puzzles grid of empty cells but the first three, given as JSON texts.
std::string fpuzzles(std::string_view first, std::string_view second, std::string_view third,
                     std::string_view cages = "") {
  std::string rows;
  for (int row = 0; row < kSide; ++row) {
    std::string cells;
    for (int column = 0; column < kSide; ++column) {
      std::string cell = "{}";
      if (row == 0 && column < 3) cell = std::string(column == 0 ? first : column == 1 ? second : third);
      cells += (column > 0 ? "," : "") + cell;
    }
    rows += (row > 0 ? "," : "") + ("[" + cells + "]");
  }
  std::string out = R"({"size":9,"grid":[)" + rows + "]";
  // Without cages the key is left out altogether rather than written as an empty list, so the text
  // carries no puzzle that could disagree with another.
  if (!cages.empty()) out += R"(,"killercage":)" + std::string(cages);
  return out + "}";
}

struct FormCase {
  std::string name;
  std::string text;
  ProgressForm form;
  bool notes;  // whether r1c3 holds the notes 1,2
};

TEST(Progress, EachFormIsRecognisedAndRead) {
  // In this form a lone digit is a placed digit, while several digits written together are the
  // notes of an empty cell.
  const std::string pencil = "5 3 12 " + repeated("123456789", kCells - 3);
  // The cells come to 81 only if frames and dots count for nothing: 3 + 6 in the first row, none
  // in the line of dots, then 72 with " . " between them.
  const std::string bordered = "*-----------*\n| 5 3 12 | " + repeated("123456789", 6) + " |\n|.........|\n" +
                               repeated("123456789", kCells - 9, " . ") + "\n+---+---+\n";
  // The texts all encode the same first three cells, so one set of checks serves every form. In a
  // digit grid a dot is an empty cell, just like 0: "53" and 79 dots make 81 cells.
  const std::vector<FormCase> cases = {
      {"digit grid in rows", std::string(kDigitRows), ProgressForm::DigitGrid, false},
      {"digit grid on one line with dots", "53" + std::string(79, '.'), ProgressForm::DigitGrid, false},
      {"digit grid spread by blanks", "5 3 " + repeated("0", 79, " "), ProgressForm::DigitGrid, false},
      {"pencil-mark grid", pencil, ProgressForm::PencilMarks, true},
      {"pencil-mark grid with borders", bordered, ProgressForm::PencilMarks, true},
      {"cube line", cubeLine("5000010000", "3001000000", "0110000000"), ProgressForm::CubeLine, true},
      {"f-puzzles", fpuzzles(R"({"value":5,"given":true})", R"({"value":3})", R"({"centerPencilMarks":[1,2]})"),
       ProgressForm::FPuzzles, true},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(detectProgressForm(c.text), c.form);
    const Result<Progress> read = readProgress(c.text, nullptr);
    // A failed ASSERT leaves the whole test, not just this case, so value() is not reached after a
    // failed read, and the later cases do not run.
    ASSERT_TRUE(read.ok()) << read.error();
    const Progress& progress = read.value();
    EXPECT_EQ(progress.placed[at(1, 1)], 5);
    EXPECT_EQ(progress.placed[at(1, 2)], 3);
    EXPECT_EQ(progress.placed[at(1, 3)], 0);
    EXPECT_EQ(progress.notes[at(1, 3)], c.notes ? digitBit(1) | digitBit(2) : 0);
    EXPECT_EQ(progress.placed[at(9, 9)], 0);
    // The cube line is the telling case: its r1c1 has flag 5 set beside the placed 5, and the
    // notes must still come back as 0.
    EXPECT_EQ(progress.notes[at(1, 1)], 0) << "a placed cell keeps no notes";
  }
}

// Only centre marks become notes, and a value outranks them: r1c2 with centre 4 and corner 7 keeps
// 4 alone, and r1c3 with value 6 and centre mark 1 keeps no notes.
TEST(Progress, CornerMarksAloneAreNoNotes) {
  const Result<Progress> read =
      readProgress(fpuzzles(R"({"cornerPencilMarks":[1,2]})", R"({"centerPencilMarks":[4],"cornerPencilMarks":[7]})",
                            R"({"value":6,"centerPencilMarks":[1]})"),
                   nullptr);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value().notes[at(1, 1)], 0);
  EXPECT_EQ(read.value().notes[at(1, 2)], digitBit(4));
  EXPECT_EQ(read.value().placed[at(1, 3)], 6);
  EXPECT_EQ(read.value().notes[at(1, 3)], 0);
}

TEST(Progress, AnFPuzzlesProgressMustCarryThePuzzleItIsFor) {
  const std::string cages = R"([{"cells":["R1C1","R1C2"],"value":"8"}])";
  const std::string text = fpuzzles("{}", "{}", "{}", cages);
  PuzzleModel model;
  model.cages.push_back({{0, 1}, 8});
  const Puzzle same = importModel(model).value().puzzle;
  // Only the sum changes, from 8 to 9, while the cells stay r1c1 and r1c2, so the refusal shows
  // that sums are compared and not just the shape of the cages.
  model.cages[0].sum = 9;
  const Puzzle other = importModel(model).value().puzzle;
  EXPECT_TRUE(readProgress(text, &same).ok());
  const Result<Progress> refused = readProgress(text, &other);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "the f-puzzles progress carries another puzzle than the one it is for");
  EXPECT_TRUE(readProgress(fpuzzles("{}", "{}", "{}"), &other).ok()) << "a grid without cages fits any puzzle";
}

TEST(Progress, ThePencilMarkGridReadsBackAsTheSameProgress) {
  Progress progress;
  for (int cell = 0; cell < kCells; ++cell) {
    // Notes need at least two digits here, since a lone digit would read back as placed. 1 + cell
    // % 9 and 1 + (cell + 4) % 9 always differ: cell 1 gets 2 and 6, cell 8 gets 9 and 4. The
    // masked product only varies what else is noted. Placed cells keep notes of 0, because that is
    // how the reader returns them.
    if (cell % 7 == 0)
      progress.placed[cell] = static_cast<std::uint8_t>(1 + cell % 9);
    else
      progress.notes[cell] = static_cast<DigitMask>((static_cast<unsigned>(cell * 37) & kAllDigits) |
                                                    digitBit(1 + cell % 9) | digitBit(1 + (cell + 4) % 9));
  }
  const std::string grid = writePencilMarkGrid(progress);
  EXPECT_EQ(detectProgressForm(grid), ProgressForm::PencilMarks);
  const Result<Progress> back = readProgress(grid, nullptr);
  ASSERT_TRUE(back.ok()) << back.error() << "\n" << grid;
  EXPECT_EQ(back.value(), progress) << grid;
}

// The message is the reader's whole error text, compared for equality, so any rewording there must
// be repeated here.
struct ErrorCase {
  std::string name;
  std::string text;
  std::string message;
};

TEST(Progress, ABadProgressGetsOneLineSayingWhatAndWhere) {
  // The reported column is where the token starts, not where the bad digit stands: "102" begins at
  // column 5, its 0 is at column 6.
  std::string zeroNote = "5 3 102 " + repeated("123456789", kCells - 3);
  // The first cell takes ten characters and a blank, so the second starts at column 12. In
  // "3001200000" the leading 3 is the placed digit, which makes the 2 at index 4 the flag of digit
  // 4.
  std::string badFlag = cubeLine("5000010000", "3001200000", "0110000000");
  // The form is settled before the cells are counted: 80 cube cells are still named a cube line,
  // and "53..\n..x" is refused for its x, not for being short.
  const std::vector<ErrorCase> cases = {
      {"empty", " \n ", "the progress is empty"},
      {"a stranger", "53..\n..x",
       "the progress is no digit grid, pencil-mark grid, cube line or f-puzzles JSON: see 'x' at line 2, column 3"},
      {"a short digit grid", std::string(80, '0'), "the digit grid has 80 cells, not 81"},
      {"a long digit grid", std::string(kDigitRows) + "1", "the digit grid has 82 cells, not 81"},
      {"a short pencil-mark grid", repeated("12", 80), "the pencil-mark grid has 80 cells, not 81"},
      {"a zero in the pencil marks", zeroNote,
       "the pencil-mark grid has 0 in r1c3 (line 1, column 5): digits are 1 to 9"},
      {"a short cube line", repeated("0111111111", 80), "the cube line has 80 cells, not 81"},
      {"a cube cell of nine characters", cubeLine("5000010000", "300100000", "0110000000"),
       "r1c2 of the cube line (line 1, column 12) is \"300100000\", not 10 digits"},
      {"a cube flag that is no flag", badFlag,
       "r1c2 of the cube line (line 1, column 12): the flag of digit 4 is 2, not 0 or 1"},
      {"an f-puzzles value above 9", fpuzzles(R"({"value":10})", "{}", "{}"),
       "the f-puzzles value of r1c1 is 10, no digit 1 to 9"},
      {"an f-puzzles mark of 0", fpuzzles("{}", R"({"centerPencilMarks":[0,4]})", "{}"),
       "the f-puzzles centre marks of r1c2 hold 0, no digit 1 to 9"},
      {"an f-puzzles grid of 8 rows", R"({"size":9,"grid":[[],[],[],[],[],[],[],[]]})",
       "the f-puzzles grid is not 9 rows"},
      {"an f-puzzles grid of another size", R"({"size":6,"grid":[]})", "the f-puzzles progress is not of a 9 x 9 grid"},
      {"broken JSON", R"({"size":9,"grid":)", "the f-puzzles data is no JSON object"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<Progress> read = readProgress(c.text, nullptr);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), c.message);
    // Adds nothing while the expected texts are single lines; it catches a case whose expected
    // message is itself given a line break.
    EXPECT_EQ(read.error().find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace ks
