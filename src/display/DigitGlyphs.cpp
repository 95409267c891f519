#include "display/DigitGlyphs.h"

#include "core/DigitChars.h"

namespace ks {

namespace {

// Digits come from the solver state and the puzzle file; one that has no entry draws as the empty path
// instead of reading past the table.
std::string_view glyphOf(const std::array<std::string_view, 10>& table, int d) {
  if (d < 0 || d >= static_cast<int>(table.size())) return {};
  return table[static_cast<std::size_t>(d)];
}

// fillBox leaves the pen at the box's bottom-left corner; the black path walks it back to the anchor along
// the box edge and leaves light grey as the path colour for the glyph.
void eraseSmallBox(Console& console) {
  console.fillBox(-2, 4, colour::kBlack);
  console.drawPath("c0r2u4c7");
}

}  // namespace

void drawLargeDigit(Console& console, int d) {
  console.fillBox(-4, 5, colour::kBlack);
  console.drawPath("c0r4u5c7");
  if (isSudokuDigit(d)) console.drawPath(glyphOf(kLargeDigitGlyphs, d));
}

void drawSmallDigit(Console& console, int d) {
  eraseSmallBox(console);
  console.drawPath(glyphOf(kSmallDigitGlyphs, d));
}

void drawSmallDash(Console& console) {
  eraseSmallBox(console);
  console.drawPath(kSmallDashGlyph);
}

void drawCandidateMark(Console& console, int d, bool open) {
  const std::string_view glyph = glyphOf(kCandidateMarkGlyphs, d);
  if (glyph.empty()) return;
  // Two calls instead of one joined path: the same commands, without building a string. Every glyph starts
  // with a letter, so the colour's count cannot run on into it.
  console.drawPath(open ? "c1" : "c0");
  console.drawPath(glyph);
}

}  // namespace ks
