#include "display/BoardPictureRender.h"

#include "display/VectorBoard.h"
#include "display/VectorSurface.h"

namespace ks {

Result<std::string> renderBoardPicture(const BoardPicture& picture, PictureKind kind) {
  VectorSurface surface(kind, kPictureSide, kPictureSide);
  cairo_t* context = surface.context();
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_paint(context);
  // The half point puts the lines on whole pixels of the PNG.
  constexpr double kBoardSide = 450, kMargin = (kPictureSide - kBoardSide) / 2 + 0.5;
  paintBoard(context, picture, {kMargin, kMargin, kBoardSide}, BoardInk::Colour,
             kind == PictureKind::Svg ? CellGroups::Yes : CellGroups::No);
  return surface.finish();
}

}  // namespace ks
