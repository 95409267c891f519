#include "tools/print/PrintLayout.h"

#include <algorithm>
#include <cmath>

namespace ks {

namespace {

constexpr double kMargin = 40;      // round the page
constexpr double kGap = 20;         // between boards
constexpr double kTitleRoom = 24;   // above each board
constexpr double kFooterRoom = 20;  // below the last row

}  // namespace

std::vector<BoardSlot> pageSlots(int perPage) {
  const int columns = perPage >= 4 ? 2 : 1;
  const int rows = std::max(1, perPage / columns);
  const double width = (kPaperWidth - 2 * kMargin) / columns;
  const double height = (kPaperHeight - 2 * kMargin - kFooterRoom) / rows;
  // Whole points of side keep a board's lines where the PDF viewer rounds them alike.
  const double side = std::floor(std::min(width - kGap, height - kTitleRoom - kGap));
  std::vector<BoardSlot> slots;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const double centreX = kMargin + (column + 0.5) * width;
      const double top = kMargin + row * height + (height - side - kTitleRoom) / 2 + kTitleRoom;
      slots.push_back({{centreX - side / 2, top, side}, centreX, top - 9});
    }
  }
  return slots;
}

}  // namespace ks
