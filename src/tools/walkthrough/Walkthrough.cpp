/*
 * Replays the records of a solve on a candidate cube of its own and takes a picture of the board
 * before each one. Each step joins that picture, the record's highlights and its text; the ending
 * is one sentence built from the solve's figures. The records must be in the order the solve made
 * them, since each picture depends on all the records before it.
 */
#include "tools/walkthrough/Walkthrough.h"

#include <string_view>
#include <utility>

#include "display/RecordPicture.h"
#include "explain/ExplanationText.h"

namespace ks {

namespace {

// Only 1 takes the singular: "0 digits", "1 digit", "2 digits".
std::string counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string endingOf(const SolveExplanation& explanation) {
  const std::string passes = counted(explanation.passes, "pass", "passes");
  // Tested first, so a contradiction is reported whatever the number of placed digits.
  if (explanation.contradiction) {
    const Contradiction& c = *explanation.contradiction;
    // A cell of 0 or more names the cell that ran empty; a negative one means that the digit and
    // unit hold the finding.
    return "Contradiction: " +
           (c.cell >= 0 ? boardCellName(c.cell) + " has no digit left"
                        : "digit " + std::to_string(c.digit) + " has no place left in " + unitName(c.unit)) +
           ".";
  }
  if (explanation.placed == kCells) return "Solved: all 81 digits placed in " + passes + ".";
  return "The techniques stop here: " + counted(explanation.placed, "digit", "digits") + " placed, " +
         counted(explanation.candidates, "candidate", "candidates") + " left, after " + passes + ".";
}

// A cell and what it lost ("r4c1 -37", "r3c7 = 6") stay on one line: the blanks inside them become
// no-break spaces, which the page's line breaking leaves alone.
std::string keepChangesTogether(std::string text) {
  constexpr std::string_view kNoBreak = "\u00a0";
  for (std::size_t at = 0; (at = text.find(' ', at)) != std::string::npos;) {
    // In "r3c7 = 6" the first blank stands before "=" and the second after it, so both are
    // replaced; a blank between two changes matches neither test and may still break.
    const bool beforeChange = at + 1 < text.size() && (text[at + 1] == '-' || text[at + 1] == '=');
    const bool afterEquals = at > 0 && text[at - 1] == '=';
    if (beforeChange || afterEquals) {
      text.replace(at, 1, kNoBreak);
      // The no-break space is two bytes in UTF-8, so the search goes on behind both.
      at += kNoBreak.size();
    } else {
      ++at;
    }
  }
  return text;
}

}  // namespace

Walkthrough walkthroughOf(std::string title, const Puzzle& puzzle, const std::vector<DeductionRecord>& records,
                          std::string ending) {
  Walkthrough walkthrough{std::move(title), {}, std::move(ending)};
  walkthrough.steps.reserve(records.size());
  CandidateCube cube;
  cube.openCells().fill(kAllDigits);
  for (const DeductionRecord& record : records) {
    WalkthroughStep step{pictureOfCube(puzzle, cube), keepChangesTogether(recordText(record))};
    step.board.highlights = highlightsOf(record);
    walkthrough.steps.push_back(std::move(step));
    // Applied last: done any earlier, the picture would already show what the step changes.
    applyRecord(record, cube);
  }
  return walkthrough;
}

Walkthrough walkthroughOf(std::string title, const Puzzle& puzzle, const SolveExplanation& explanation) {
  return walkthroughOf(std::move(title), puzzle, explanation.records, endingOf(explanation));
}

}  // namespace ks
