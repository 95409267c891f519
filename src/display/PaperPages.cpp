/*
 * Draws boards and black text onto the pages of a single PDF held in memory. Everything goes
 * through the cairo context of one VectorSurface, with y growing downwards from the top of the
 * page. startPage comes before the drawing of each page, and finish comes last, handing over the
 * file's bytes.
 */
#include "display/PaperPages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "display/VectorSurface.h"

namespace ks {

namespace {

constexpr const char* kTextFamily = "DejaVu Sans";
constexpr double kLineSpacing = 1.3;

void setTextFont(cairo_t* context, TextStyle style) {
  cairo_select_font_face(context, kTextFamily, CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context, style.size);
  cairo_set_source_rgb(context, 0, 0, 0);
}

double widthOf(cairo_t* context, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(context, text.c_str(), &extents);
  return extents.x_advance;
}

}  // namespace

PaperPages::PaperPages() : surface_(std::make_unique<VectorSurface>(PictureKind::Pdf, kPaperWidth, kPaperHeight)) {}

// Defined here because the header only declares VectorSurface, and unique_ptr needs the complete
// type to delete it.
PaperPages::~PaperPages() = default;

void PaperPages::startPage() {
  // The surface opens with its first page ready, so a page break on the first call would leave a
  // blank page in front.
  if (pages_ > 0) surface_->nextPage();
  ++pages_;
}

void PaperPages::drawBoard(const BoardPicture& picture, BoardFrame frame, BoardInk ink) {
  paintBoard(surface_->context(), picture, frame, ink);
}

void PaperPages::drawLine(std::string_view text, double x, double y, TextStyle style) {
  cairo_t* context = surface_->context();
  setTextFont(context, style);
  const std::string line(text);
  cairo_move_to(context, style.centred ? x - widthOf(context, line) / 2 : x, y);
  cairo_show_text(context, line.c_str());
}

double PaperPages::drawWrapped(std::string_view text, double x, double y, double width, TextStyle style, int maxLines) {
  cairo_t* context = surface_->context();
  setTextFont(context, style);
  // Starting with one empty line means that empty text still takes up a line's height.
  std::vector<std::string> lines(1);
  std::size_t at = 0;
  while (at < text.size()) {
    // Without a further blank, find gives npos; the minimum turns that into the text's end, so the
    // last word is taken and the loop stops.
    const std::size_t blank = std::min(text.find(' ', at), text.size());
    const std::string word(text.substr(at, blank - at));
    at = blank + 1;
    // Neighbouring blanks give empty words; skipping them makes a run of blanks count as one.
    if (word.empty()) continue;
    std::string& line = lines.back();
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (!line.empty() && widthOf(context, longer) > width) {
      lines.push_back(word);
    } else {
      line = longer;
    }
  }
  if (static_cast<int>(lines.size()) > maxLines) {
    lines.resize(static_cast<std::size_t>(std::max(maxLines, 0)));
    if (!lines.empty()) lines.back() += " \u2026";
  }
  for (const std::string& line : lines) {
    drawLine(line, x, y, style);
    // At size 10 the step is 13 points: three lines from 100 stand at 100, 113 and 126, and 139 is
    // returned.
    y += style.size * kLineSpacing;
  }
  return y;
}

Result<std::string> PaperPages::finish() { return surface_->finish(); }

}  // namespace ks
