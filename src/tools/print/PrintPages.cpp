/*
 * Renders puzzles, and on request their solutions, through one PaperPages object. Both passes go
 * through layOut, which starts pages and numbers them, while a lambda draws title and board in the
 * slot it is given. Since the passes share the pages, solutions begin on a fresh page and the
 * numbering runs on.
 */
#include "tools/print/PrintPages.h"

#include "display/PaperPages.h"

namespace ks {

namespace {

constexpr TextStyle kTitleStyle{.size = 11, .bold = true, .centred = true};
constexpr TextStyle kFooterStyle{.size = 8, .bold = false, .centred = true};

// Without a solution the digits keep BoardPicture's default; the title then says why.
BoardPicture solutionPicture(const PrintedPuzzle& printed) {
  BoardPicture picture;
  picture.puzzle = printed.puzzle;
  if (printed.solution) picture.digits = *printed.solution;
  return picture;
}

// Lays out `count` boards `perPage` to a page, after the pages already there; `draw` draws board i in a slot.
template <typename Draw>
void layOut(PaperPages& pages, std::size_t count, int perPage, Draw draw) {
  const std::vector<BoardSlot> slots = pageSlots(perPage);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t slot = i % slots.size();
    // Slot 0 means the previous page is full or none exists yet: with 4 slots, board 4 opens the
    // second page. A count of 0 starts no page.
    if (slot == 0) {
      pages.startPage();
      pages.drawLine(std::to_string(pages.pages()), kPaperWidth / 2, kFooterBaseline, kFooterStyle);
    }
    draw(i, slots[slot]);
  }
}

}  // namespace

Result<std::string> renderPrintPages(const std::vector<PrintedPuzzle>& puzzles, int perPage, bool solutions) {
  PaperPages pages;
  layOut(pages, puzzles.size(), perPage, [&](std::size_t i, const BoardSlot& slot) {
    BoardPicture picture;
    picture.puzzle = puzzles[i].puzzle;
    pages.drawLine(puzzles[i].title, slot.titleX, slot.titleBaseline, kTitleStyle);
    pages.drawBoard(picture, slot.frame, BoardInk::Mono);
  });
  if (solutions) {
    layOut(pages, puzzles.size(), kSolutionsPerPage, [&](std::size_t i, const BoardSlot& slot) {
      const PrintedPuzzle& printed = puzzles[i];
      // The loop covers unsolved puzzles too, so solution boards keep the order of the puzzles.
      const std::string title = "Solution: " + printed.title + (printed.solution ? "" : " (no single solution found)");
      pages.drawLine(title, slot.titleX, slot.titleBaseline, kTitleStyle);
      pages.drawBoard(solutionPicture(printed), slot.frame, BoardInk::Mono);
    });
  }
  return pages.finish();
}

}  // namespace ks
