#pragma once
// The one painter of boards on paper and in files: cell lines with heavier box lines, each cage's outline
// dashed just inside the cell lines with its sum in the top-left corner of its first cell in reading order,
// digits large (givens bold), candidates small on a three-by-three pattern, and a deduction's highlights.

#include <cairo.h>

#include "display/BoardPicture.h"

namespace ks {

// Colour for screens and hints; Mono for print: black ink on white, highlights as greys.
enum class BoardInk : std::uint8_t { Colour, Mono };

// Where the board goes: the outer edge of the grid, in the context's units. Lines fall on whole pixels of a
// PNG when `left` and `top` end in .5 and the side is a multiple of 9 x 50.
struct BoardFrame {
  double left = 0;
  double top = 0;
  double side = 450;
};

// Whether each cell's content (its shade and digits) is drawn as a group of its own: an SVG then holds one
// group per cell that a script can find; on a PNG or a page the groups would only cost time and bytes.
enum class CellGroups : std::uint8_t { No, Yes };

void paintBoard(cairo_t* context, const BoardPicture& picture, BoardFrame frame, BoardInk ink,
                CellGroups groups = CellGroups::No);

}  // namespace ks
