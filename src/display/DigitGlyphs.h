#pragma once
// The board's digits are pen paths, not font characters: large digits for placed digits, small digits for
// cage sums, candidate marks for the open digits. Every operation draws at the pen, which the caller places
// first.

#include <array>
#include <string_view>

#include "display/Console.h"

namespace ks {

// Indexed by digit. An empty entry has no shape: large digit 0 and candidate mark 0.
//
// Large digit: 5 x 6 pixels, anchored at its top-right corner (covers x - 4..x, y..y + 5), light grey.
inline constexpr std::array<std::string_view, 10> kLargeDigitGlyphs{
    "",  // 0 leaves the erased box empty
    "d5u5",      "l4r4d2l4d3r4bu5", "l4r4d2l4r4d3l4r4bu5", "bl4d2r4d3u5", "l4d2r4d3l4r4bu5", "l4d5r4u3l4r4bu2",
    "l4r4d5bu5", "l4d5r4u3l4r4u2",  "l4d2r4d3l4r4u5",
};

// Small digit: 3 x 5 pixels, anchored at its top-right corner (covers x - 2..x, y..y + 4), light grey.
inline constexpr std::array<std::string_view, 10> kSmallDigitGlyphs{
    "d4l2u4r2",        "d4u4",      "l2r2d2l2d2r2bu4", "l2r2d2l2r2d2l2r2bu4", "bl2d2r2d2u4", "l2d2r2d2l2r2bu4",
    "l2d4r2u2l2r2bu2", "l2r2d4bu4", "l2d4r2u2l2r2u2",  "l2d2r2d2l2r2u4",
};

// Candidate mark: 5 x 5 pixels centred on the anchor (x - 2..x + 2, y - 2..y + 2). Blue while the digit is
// open; drawn in black it erases exactly the pixels its open form colours.
inline constexpr std::array<std::string_view, 10> kCandidateMarkGlyphs{
    "",
    "br1u2d4bu2",
    "bl2bu2r4d2l4d2r4",
    "l2r4u2l4r4d4l4",
    "l2u2d2r4u2d4",
    "bu2r2l4d2r4d2l4",
    "bu2r2l4d4r4u2l4",
    "bu2l2r4d4",
    "l2u2r4d2l4d2r4u2",
    "br2l4u2r4d4l4",
};

// A cage sum that two small digits cannot show: a short bar across the middle row of the small-digit box.
inline constexpr std::string_view kSmallDashGlyph = "bd2l2br2bu2";

// Erases the 5 x 6 box and draws digit d in it; a d without a glyph leaves the box empty.
void drawLargeDigit(Console& console, int d);
// Erases the 3 x 5 box and draws digit d in it; a d outside 0..9 leaves the box empty.
void drawSmallDigit(Console& console, int d);
// Erases the 3 x 5 box and draws kSmallDashGlyph in it.
void drawSmallDash(Console& console);
// Draws mark d in blue when open, in black otherwise; a d outside 1..9 draws nothing.
void drawCandidateMark(Console& console, int d, bool open);

}  // namespace ks
