/*
 * Lays the steps of a walkthrough out on pages, four slots to a page, and returns the finished
 * document as bytes. slotOf turns a place on the page into coordinates, and startPage opens a page
 * with its heading and number before anything is drawn in its slots. The ending is drawn like one
 * more step, in the next free slot.
 */
#include "tools/walkthrough/WalkthroughPages.h"

#include <algorithm>
#include <cmath>

#include "display/PaperPages.h"

namespace ks {

namespace {

constexpr double kMargin = 40;
constexpr double kHeadRoom = 30;  // the page's heading
constexpr double kGap = 18;
constexpr TextStyle kHeadStyle{.size = 12, .bold = true, .centred = false};
constexpr TextStyle kNumberStyle{.size = 9, .bold = true, .centred = false};
constexpr TextStyle kStepStyle{.size = 8, .bold = false, .centred = false};
constexpr TextStyle kEndStyle{.size = 10, .bold = true, .centred = false};
constexpr TextStyle kFooterStyle{.size = 8, .bold = false, .centred = true};

// One slot of the two-by-two grid: the board at the top, the text below it.
struct StepSlot {
  BoardFrame board;
  double textTop;
  int textLines;
};

// Index 0 to 3 runs left to right, then down: index % 2 is the column and index / 2 the row, so 3
// is at the bottom right.
StepSlot slotOf(int index) {
  const double width = (kPaperWidth - 2 * kMargin) / 2;
  const double height = (kPaperHeight - 2 * kMargin - kHeadRoom) / 2;
  // The board is a square a gap narrower than its column, rounded down and then centred by the
  // left edge below.
  const double side = std::floor(width - kGap);
  const double left = kMargin + (index % 2) * width + (width - side) / 2;
  // The extra 14 leaves room for the step number, which is drawn 5 above the board.
  const double top = kMargin + kHeadRoom + (index / 2) * height + 14;
  const double textTop = top + side + 14;
  // top - 14 is the slot's upper edge, so this is the height left under the board, less the gap,
  // in lines of 8 * 1.3 = 10.4. The cast drops a part line: a height of 60 gives 5.
  const int lines = static_cast<int>((top - 14 + height - kGap - textTop) / (kStepStyle.size * 1.3));
  return {{left, top, side}, textTop, lines};
}

std::string heading(const Walkthrough& walkthrough, std::size_t first) {
  // The last page may be short: with 6 steps and first = 4 the heading says "steps 5-6 of 6".
  const std::size_t last = std::min(first + kStepsPerPage, walkthrough.steps.size());
  return walkthrough.title + ": steps " + std::to_string(first + 1) + "-" + std::to_string(last) + " of " +
         std::to_string(walkthrough.steps.size());
}

void startPage(PaperPages& pages, const std::string& head) {
  pages.startPage();
  pages.drawLine(head, kMargin, kMargin + 14, kHeadStyle);
  // Read after the page is started, so the number counts the new page.
  pages.drawLine(std::to_string(pages.pages()), kPaperWidth / 2, kPaperHeight - 24, kFooterStyle);
}

}  // namespace

Result<std::string> renderWalkthroughPages(const Walkthrough& walkthrough) {
  PaperPages pages;
  const std::size_t count = walkthrough.steps.size();
  for (std::size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i % kStepsPerPage);
    if (index == 0) startPage(pages, heading(walkthrough, i));
    const StepSlot slot = slotOf(index);
    pages.drawLine("Step " + std::to_string(i + 1), slot.board.left, slot.board.top - 5, kNumberStyle);
    pages.drawBoard(walkthrough.steps[i].board, slot.board, BoardInk::Colour);
    pages.drawWrapped(walkthrough.steps[i].text, slot.board.left, slot.textTop, slot.board.side, kStepStyle,
                      slot.textLines);
  }
  // The ending goes in the slot after the last step, or on a page of its own when the last page is full.
  const int next = static_cast<int>(count % kStepsPerPage);
  // With 6 steps next is 2 and the current page goes on; with 8 it is 0 and a new page is needed.
  // No steps also gives 0, so even an empty walkthrough has a page to hold its ending.
  if (next == 0) startPage(pages, walkthrough.title + (count == 0 ? ": no step applies" : ": the end"));
  const StepSlot slot = slotOf(next);
  pages.drawWrapped(walkthrough.ending, slot.board.left, slot.board.top + 12, slot.board.side, kEndStyle, 6);
  return pages.finish();
}

}  // namespace ks
