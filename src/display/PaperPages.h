#pragma once
// A4 pages of a PDF, for what is printed: boards placed where a page layout puts them, and lines of text. The
// page layouts above (print, the walkthrough) say where things go; this says how they are drawn.

#include <memory>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "display/BoardPicture.h"
#include "display/VectorBoard.h"

namespace ks {

class VectorSurface;

// A4 portrait, in points.
inline constexpr double kPaperWidth = 595.28;
inline constexpr double kPaperHeight = 841.89;

struct TextStyle {
  double size = 10;
  bool bold = false;
  bool centred = false;  // on x; otherwise x is where the line starts
};

class PaperPages {
 public:
  PaperPages();
  ~PaperPages();

  // Starts the next page; the first call starts the first.
  void startPage();
  int pages() const { return pages_; }

  void drawBoard(const BoardPicture& picture, BoardFrame frame, BoardInk ink);
  // One line whose baseline is at y.
  void drawLine(std::string_view text, double x, double y, TextStyle style);
  // The text broken at blanks into lines no wider than `width`, the first baseline at y, at most `maxLines`
  // of them (the last of a cut text ends in an ellipsis); gives the baseline below the last line. A word
  // wider than the width stands on a line of its own.
  double drawWrapped(std::string_view text, double x, double y, double width, TextStyle style, int maxLines);

  Result<std::string> finish();

 private:
  std::unique_ptr<VectorSurface> surface_;
  int pages_ = 0;
};

}  // namespace ks
