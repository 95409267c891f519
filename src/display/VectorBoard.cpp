#include "display/VectorBoard.h"

#include <cmath>
#include <string>

namespace ks {

namespace {

struct Rgb {
  double red, green, blue;
};

struct Inks {
  Rgb paper, line, boxLine, cage, given, digit, candidate, shadeCell, shadeCage, struck, placed;
};

constexpr Inks kColourInks{
    .paper = {1, 1, 1},
    .line = {0.45, 0.45, 0.45},
    .boxLine = {0, 0, 0},
    .cage = {0.15, 0.15, 0.15},
    .given = {0, 0, 0},
    .digit = {0.10, 0.32, 0.72},
    .candidate = {0.25, 0.25, 0.25},
    .shadeCell = {1.00, 0.90, 0.55},
    .shadeCage = {1.00, 0.97, 0.84},
    .struck = {0.82, 0.08, 0.08},
    .placed = {0.05, 0.55, 0.20},
};

// Print: black ink on white, highlights as greys, a user's digits and a placed digit as plain digits.
constexpr Inks kMonoInks{
    .paper = {1, 1, 1},
    .line = {0.45, 0.45, 0.45},
    .boxLine = {0, 0, 0},
    .cage = {0, 0, 0},
    .given = {0, 0, 0},
    .digit = {0, 0, 0},
    .candidate = {0.2, 0.2, 0.2},
    .shadeCell = {0.80, 0.80, 0.80},
    .shadeCage = {0.92, 0.92, 0.92},
    .struck = {0, 0, 0},
    .placed = {0, 0, 0},
};

// Proportions of a cell, chosen so that on a 50-point cell every line lands on whole pixels.
constexpr double kThinLine = 1.0 / 50;
constexpr double kBoxLine = 3.0 / 50;
constexpr double kCageInset = 5.0 / 50;
constexpr double kCageLine = 1.0 / 50;
constexpr double kDashOn = 4.0 / 50, kDashOff = 2.25 / 50;
constexpr double kDigitSize = 0.62;
constexpr double kCandidateSize = 0.2;
constexpr double kSumSize = 0.22;
// Centres of the candidate pattern's columns and rows; the rows sit low enough to leave the corner to the sum.
constexpr double kCandidateAt[3] = {0.30, 0.51, 0.72};
constexpr double kCandidateRowAt[3] = {0.34, 0.54, 0.74};

constexpr const char* kFontFamily = "DejaVu Sans";

void setInk(cairo_t* context, Rgb ink) { cairo_set_source_rgb(context, ink.red, ink.green, ink.blue); }

int cageAt(const Puzzle& puzzle, int column, int row) {
  if (column < 0 || column >= kSide || row < 0 || row >= kSide) return -1;
  return puzzle.cageMap.at(column, row);
}

// Draws `text` with its ink box centred on (x, y).
void showCentred(cairo_t* context, const std::string& text, double x, double y) {
  cairo_text_extents_t extents;
  cairo_text_extents(context, text.c_str(), &extents);
  cairo_move_to(context, x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2);
  cairo_show_text(context, text.c_str());
}

void setFont(cairo_t* context, double size, bool bold) {
  cairo_select_font_face(context, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context, size);
}

class Painter {
 public:
  Painter(cairo_t* context, const BoardPicture& picture, BoardFrame frame, BoardInk ink, CellGroups groups)
      : cr_(context),
        picture_(picture),
        frame_(frame),
        cell_(frame.side / kSide),
        inks_(ink == BoardInk::Colour ? kColourInks : kMonoInks),
        groups_(groups) {}

  void paint() {
    cairo_save(cr_);
    setInk(cr_, inks_.paper);
    cairo_rectangle(cr_, frame_.left, frame_.top, frame_.side, frame_.side);
    cairo_fill(cr_);
    for (int row = 0; row < kSide; ++row)
      for (int column = 0; column < kSide; ++column) {
        if (groups_ == CellGroups::Yes) {
          paintCellGroup(column, row);
        } else {
          paintCell(column, row);
        }
      }
    paintCageOutlines();
    paintCageSums();
    paintGridLines();
    cairo_restore(cr_);
  }

 private:
  double left(int column) const { return frame_.left + column * cell_; }
  double top(int row) const { return frame_.top + row * cell_; }

  // The shade of a cell: of a highlighted cell, of a cell of a highlighted cage, or the paper.
  Rgb fillOf(int column, int row) const {
    const PictureHighlights& marks = picture_.highlights;
    if (marks.cells[cellIndex(column, row)]) return inks_.shadeCell;
    if (marks.cages[picture_.puzzle.cageMap.at(column, row)] && picture_.puzzle.cageMap.at(column, row) != 0)
      return inks_.shadeCage;
    return inks_.paper;
  }

  void paintCellGroup(int column, int row) {
    cairo_save(cr_);
    // The clip keeps the group as small as its cell.
    cairo_rectangle(cr_, left(column), top(row), cell_, cell_);
    cairo_clip(cr_);
    cairo_push_group(cr_);
    paintCell(column, row);
    cairo_pop_group_to_source(cr_);
    cairo_paint(cr_);
    cairo_restore(cr_);
  }

  void paintCell(int column, int row) {
    const int cell = cellIndex(column, row);
    setInk(cr_, fillOf(column, row));
    cairo_rectangle(cr_, left(column), top(row), cell_, cell_);
    cairo_fill(cr_);
    const double x = left(column) + cell_ / 2, y = top(row) + cell_ * 0.54;
    const std::optional<Placement>& placed = picture_.highlights.placed;
    if (placed && placed->cell == cell) {
      paintDigit(placed->digit, x, y, true, inks_.placed);
    } else if (picture_.givens[cell] != 0) {
      paintDigit(picture_.givens[cell], x, y, true, inks_.given);
    } else if (picture_.digits[cell] != 0) {
      paintDigit(picture_.digits[cell], x, y, false, inks_.digit);
    } else {
      paintCandidates(column, row);
    }
  }

  void paintDigit(int digit, double x, double y, bool bold, Rgb ink) {
    setFont(cr_, cell_ * kDigitSize, bold);
    setInk(cr_, ink);
    showCentred(cr_, std::string(1, static_cast<char>('0' + digit)), x, y);
  }

  void paintCandidates(int column, int row) {
    const int cell = cellIndex(column, row);
    const DigitMask struck = picture_.highlights.struck[cell];
    const DigitMask shown = picture_.candidates[cell] | struck;
    if (shown == 0) return;
    setFont(cr_, cell_ * kCandidateSize, false);
    for (int digit = 1; digit <= kSide; ++digit) {
      if ((shown & digitBit(digit)) == 0) continue;
      const double x = left(column) + cell_ * kCandidateAt[(digit - 1) % 3];
      const double y = top(row) + cell_ * kCandidateRowAt[(digit - 1) / 3];
      const bool isStruck = (struck & digitBit(digit)) != 0;
      setInk(cr_, isStruck ? inks_.struck : inks_.candidate);
      showCentred(cr_, std::string(1, static_cast<char>('0' + digit)), x, y);
      if (isStruck) strikeThrough(x, y);
    }
  }

  // A stroke from lower left to upper right across a candidate, as a pen strikes a pencil mark out.
  void strikeThrough(double x, double y) {
    const double reach = cell_ * 0.1;
    cairo_set_line_width(cr_, cell_ * 0.03);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr_, x - reach, y + reach);
    cairo_line_to(cr_, x + reach, y - reach);
    cairo_stroke(cr_);
  }

  // One dashed segment per side of a cell that borders another cage, inset into the cell. Its ends meet the
  // next segment of the same outline: short of the corner where the outline turns round this cell, past it
  // where the outline turns round a corner of the cage, at the corner where it runs straight on. The dash
  // pattern is laid from the board's edge, so that the segments of one line join into one even dashing.
  void paintCageOutlines() {
    constexpr int kSides[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // outward normals: up, right, down, left
    const double inset = cell_ * kCageInset, half = cell_ / 2;
    const double dashes[2] = {cell_ * kDashOn, cell_ * kDashOff};
    const double period = dashes[0] + dashes[1];
    setInk(cr_, inks_.cage);
    cairo_set_line_width(cr_, cell_ * kCageLine);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        const int cage = cageAt(picture_.puzzle, column, row);
        if (cage == 0) continue;
        for (const auto& side : kSides) {
          const int nx = side[0], ny = side[1];
          if (cageAt(picture_.puzzle, column + nx, row + ny) == cage) continue;
          const int tx = -ny, ty = nx;  // along the side
          const auto reach = [&](int sign) {
            if (cageAt(picture_.puzzle, column + sign * tx, row + sign * ty) != cage) return half - inset;
            if (cageAt(picture_.puzzle, column + sign * tx + nx, row + sign * ty + ny) == cage) return half + inset;
            return half;
          };
          const double cx = left(column) + half + nx * (half - inset), cy = top(row) + half + ny * (half - inset);
          double x0 = cx - tx * reach(-1), y0 = cy - ty * reach(-1);
          double x1 = cx + tx * reach(1), y1 = cy + ty * reach(1);
          if (x1 < x0 || y1 < y0) std::swap(x0, x1), std::swap(y0, y1);
          const double start = tx != 0 ? x0 - frame_.left : y0 - frame_.top;
          cairo_set_dash(cr_, dashes, 2, std::fmod(start, period));
          cairo_move_to(cr_, x0, y0);
          cairo_line_to(cr_, x1, y1);
          cairo_stroke(cr_);
        }
      }
    }
    cairo_set_dash(cr_, nullptr, 0, 0);
  }

  // Each sum on a patch of its cell's shade, which breaks the dashed corner beneath it as a printed book does.
  void paintCageSums() {
    std::array<bool, kMaxCage + 1> labelled{};
    setFont(cr_, cell_ * kSumSize, false);
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        const int cage = picture_.puzzle.cageMap.at(column, row);
        if (cage == 0 || labelled[cage]) continue;
        labelled[cage] = true;
        const int sum = picture_.puzzle.cageSums[cage];
        if (sum == 0) continue;
        const std::string text = std::to_string(sum);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, text.c_str(), &extents);
        const double x = left(column) + cell_ * 0.06, baseline = top(row) + cell_ * 0.06 + cell_ * kSumSize * 0.73;
        const double pad = cell_ * 0.025;
        setInk(cr_, fillOf(column, row));
        cairo_rectangle(cr_, x - pad, baseline + extents.y_bearing - pad, extents.x_advance + 2 * pad,
                        -extents.y_bearing + 2 * pad);
        cairo_fill(cr_);
        setInk(cr_, inks_.cage);
        cairo_move_to(cr_, x, baseline);
        cairo_show_text(cr_, text.c_str());
      }
    }
  }

  void paintGridLines() {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    for (int pass = 0; pass < 2; ++pass) {
      const bool boxes = pass == 1;
      setInk(cr_, boxes ? inks_.boxLine : inks_.line);
      cairo_set_line_width(cr_, cell_ * (boxes ? kBoxLine : kThinLine));
      for (int line = 0; line <= kSide; ++line) {
        if ((line % 3 == 0) != boxes) continue;
        cairo_move_to(cr_, left(line), frame_.top);
        cairo_line_to(cr_, left(line), frame_.top + frame_.side);
        cairo_move_to(cr_, frame_.left, top(line));
        cairo_line_to(cr_, frame_.left + frame_.side, top(line));
      }
      cairo_stroke(cr_);
    }
  }

  cairo_t* cr_;
  const BoardPicture& picture_;
  BoardFrame frame_;
  double cell_;
  const Inks& inks_;
  CellGroups groups_;
};

}  // namespace

void paintBoard(cairo_t* context, const BoardPicture& picture, BoardFrame frame, BoardInk ink, CellGroups groups) {
  Painter(context, picture, frame, ink, groups).paint();
}

}  // namespace ks
