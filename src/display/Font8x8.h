#pragma once
// The console's character shapes: one 8 x 8 bitmap per printable ASCII character (32..126). Row 0 is the top
// of the cell; in each row byte the most significant bit is the leftmost pixel. Glyphs use the left seven
// columns and leave the eighth blank, so that neighbouring characters never touch.

#include <array>
#include <cstdint>

namespace ks {

using GlyphRows = std::array<std::uint8_t, 8>;

// Characters outside 32..126 have no shape of their own and draw as a blank cell.
bool isPrintableCharacter(char ch);
const GlyphRows& glyphFor(char ch);

}  // namespace ks
