// The walkthrough: every record of the explained solve becomes a step that shows the board as it stood before
// it, four steps to a page, with how the solve ended after the last; and the command that writes it.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "display/PngReadBack.h"
#include "display/RecordPicture.h"
#include "explain/ExplanationText.h"
#include "io/WholeFile.h"
#include "support/LoadInto.h"
#include "support/PdfPages.h"
#include "support/ProgramRun.h"
#include "tools/walkthrough/WalkthroughPages.h"

namespace ks {
namespace {

// Follows a walkthrough from the explained solve to the printed page. The first tests build it
// with walkthroughOf and compare it with the records it came from, the next renders made-up steps
// to count pages, and the last runs the program and reads its PDF back. The sample puzzle is
// loaded anew for each test that solves it, since a test may change the state's switches before
// explaining the solve.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
const std::string kSamplePath = std::string(KS_SOURCE_DIR) + "/puzzles/sample.txt";

// A failed load is only reported, not fatal here, so the caller gets a state either way.
std::unique_ptr<SolverState> sampleState() {
  auto state = std::make_unique<SolverState>();
  EXPECT_FALSE(test::loadInto(kSamplePath, *state).has_value());
  return state;
}

// The text with its no-break spaces made plain again.
std::string plain(std::string text) {
  // In UTF-8 the no-break space is the two bytes C2 A0, hence two bytes replaced by one blank.
  // Each turn removes one of them, so the search from the start comes to an end.
  for (std::size_t at; (at = text.find("\u00a0")) != std::string::npos;) text.replace(at, 2, " ");
  return text;
}

TEST(Walkthrough, EachStepShowsTheBoardBeforeItsRecord) {
  const auto state = sampleState();
  const SolveExplanation explanation = explainSolve(*state, 1);
  const Walkthrough walkthrough = walkthroughOf("sample.txt", puzzleOf(*state), explanation);
  ASSERT_EQ(walkthrough.steps.size(), explanation.records.size());
  // With no records the size check above would hold and the loop would compare nothing, so a solve
  // of some length is required.
  ASSERT_GT(walkthrough.steps.size(), 10u);
  CandidateCube cube;
  // The replay starts with all nine digits open in every cell. From here on the cube is changed by
  // applyRecord alone, so at step i it holds the effect of records 0 to i - 1.
  cube.openCells().fill(kAllDigits);
  for (std::size_t i = 0; i < walkthrough.steps.size(); ++i) {
    const WalkthroughStep& step = walkthrough.steps[i];
    const DeductionRecord& record = explanation.records[i];
    // Taken before the record is applied, since a step shows the board its reader still has to
    // work on.
    BoardPicture expected = pictureOfCube(puzzleOf(*state), cube);
    EXPECT_EQ(step.board.digits, expected.digits) << "step " << i + 1;
    EXPECT_EQ(step.board.candidates, expected.candidates) << "step " << i + 1;
    EXPECT_EQ(step.board.highlights.struck, highlightsOf(record).struck) << "step " << i + 1;
    EXPECT_EQ(plain(step.text), recordText(record)) << "step " << i + 1;
    // What the step strikes was still open before it.
    for (int cell = 0; cell < kCells; ++cell)
      EXPECT_EQ(step.board.highlights.struck[cell] & ~step.board.candidates[cell], 0) << "step " << i + 1;
    // This has to stay last in the loop: applied any earlier, the digits struck by the record
    // would already be gone from the expected candidates.
    applyRecord(record, cube);
  }
  EXPECT_EQ(walkthrough.ending, "Solved: all 81 digits placed in " + std::to_string(explanation.passes) + " passes.");
}

TEST(Walkthrough, SaysWhereTheTechniquesStop) {
  auto state = sampleState();
  // With every switch off the solve halts before the board is full, which brings out the other
  // wording of the ending.
  state->switches.setAll(false);
  const Walkthrough walkthrough = walkthroughOf("sample.txt", puzzleOf(*state), explainSolve(*state, 1));
  // rfind with position 0 can match only at the very start, so this asks whether the ending begins
  // with these words.
  EXPECT_EQ(walkthrough.ending.rfind("The techniques stop here: ", 0), 0u) << walkthrough.ending;
}

TEST(WalkthroughPages, FourStepsToAPageAndTheEndingAfterThem) {
  const auto folder = test::freshFolder("walkthrough-pages");
  // The count is steps / 4 + 1 in whole numbers, because the ending needs a place after the last
  // step: three steps leave room on page 1, four fill it and push the ending to page 2, and nine
  // give 9 / 4 + 1 = 3.
  const std::vector<std::pair<int, int>> stepsAndPages = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {5, 2}, {9, 3}};
  for (const auto& [steps, pages] : stepsAndPages) {
    // The steps are left default-made, as only their number matters to the page count.
    Walkthrough walkthrough{"fixture", std::vector<WalkthroughStep>(static_cast<std::size_t>(steps)), "The end."};
    Result<std::string> pdf = renderWalkthroughPages(walkthrough);
    ASSERT_TRUE(pdf.ok()) << pdf.error();
    const std::string path = (folder / ("w" + std::to_string(steps) + ".pdf")).string();
    ASSERT_TRUE(writeWholeFile(path, pdf.value()).ok());
    EXPECT_EQ(test::pdfFacts(path).pages, pages) << steps << " steps";
    EXPECT_NE(test::pdfText(path).find("The end."), std::string::npos) << steps << " steps";
  }
}

TEST(WalkthroughCommand, WritesTheStepsOfTheSolveWithTheirTexts) {
  const auto state = sampleState();
  const SolveExplanation explanation = explainSolve(*state, 1);
  const std::size_t steps = explanation.records.size();
  const auto folder = test::freshFolder("walkthrough-command");
  const auto pdf = folder / "sample.pdf";
  const test::ProgramRun run = test::runProgram("walkthrough '" + kSamplePath + "' -o " + quoted(pdf));
  ASSERT_EQ(run.status, 0) << run.err;
  const test::PdfFacts facts = test::pdfFacts(pdf.string());
  // The same rule as in the page test above: a last page filled by its steps is followed by one
  // for the ending.
  EXPECT_EQ(facts.pages, static_cast<int>(steps / kStepsPerPage + 1));
  EXPECT_NEAR(facts.width, 595.28, 0.1);
  const std::string text = test::pdfText(pdf.string());
  EXPECT_NE(text.find("sample.txt: steps 1-4 of " + std::to_string(steps)), std::string::npos);
  EXPECT_NE(text.find("Step " + std::to_string(steps)), std::string::npos);
  // The first record's text opens with its pass and technique, "pass 1  cage 1 (...)".
  const std::string first = recordText(explanation.records[0]);
  // The text must contain "cage", because substr throws when handed the npos of a failed find.
  EXPECT_NE(text.find(first.substr(first.find("cage"), 10)), std::string::npos) << first;
  // The first step's cells are shaded in colour on the page.
  const std::string png = test::pdfPagePng(pdf.string(), 1, 40);
  ASSERT_FALSE(png.empty());
  const test::PngReadBack page = test::readPng(png);
  // Counts yellowish pixels: strong red and green with blue below 170. White paper has blue at 255
  // and greys have three equal channels, so neither is counted.
  int shaded = 0;
  for (std::size_t i = 0; i + 2 < page.rgb.size(); i += 3)
    shaded += page.rgb[i] > 230 && page.rgb[i + 1] > 200 && page.rgb[i + 2] < 170;
  EXPECT_GT(shaded, 20);
  // The refused .png call runs before the folder is counted, so the count also shows that it left
  // no file behind.
  EXPECT_EQ(test::runProgram("walkthrough '" + kSamplePath + "' -o " + quoted(folder / "w.png")).status, 2);
  EXPECT_EQ(test::entriesIn(folder), 2u) << "the PDF, its page picture, and nothing else";
}

}  // namespace
}  // namespace ks
