// The font sheet: every printable character has a shape of its own, inside its seven columns.

#include <map>

#include <gtest/gtest.h>

#include "display/Font8x8.h"

namespace ks {
namespace {

TEST(Font8x8, EveryPrintableCharacterButBlankHasInkAndADistinctShape) {
  std::map<GlyphRows, char> seen;
  for (char ch = '!'; ch <= '~'; ++ch) {
    const GlyphRows& glyph = glyphFor(ch);
    EXPECT_NE(glyph, GlyphRows{}) << "'" << ch << "' is blank";
    // The map is keyed by the glyph's rows, so the insertion fails when an earlier character had
    // the same shape, and `at` then points to that character for the message.
    const auto [at, fresh] = seen.emplace(glyph, ch);
    EXPECT_TRUE(fresh) << "'" << ch << "' looks like '" << at->second << "'";
  }
}

TEST(Font8x8, TheEighthColumnStaysBlankSoCharactersNeverTouch) {
  // Bit 0 of a row is its rightmost pixel, the gap to the next character.
  for (char ch = ' '; ch <= '~'; ++ch)
    for (std::uint8_t row : glyphFor(ch)) EXPECT_EQ(row & 1, 0) << "'" << ch << "'";
}

TEST(Font8x8, CharactersOutsidePrintableAsciiAreBlank) {
  // Where char is signed, 0xE9 becomes a negative value, so this case also covers a lookup below
  // zero.
  for (char ch : {'\0', '\t', '\n', '\x1f', '\x7f', static_cast<char>(0xE9)}) {
    EXPECT_FALSE(isPrintableCharacter(ch));
    EXPECT_EQ(glyphFor(ch), GlyphRows{});
  }
  EXPECT_EQ(glyphFor(' '), GlyphRows{});
}

TEST(Font8x8, CapitalsStandOnTheBaselineAndDescendersGoBelowIt) {
  // Rows count from 0 at the top.
  constexpr std::size_t kBaseline = 6, kBelow = 7;
  EXPECT_NE(glyphFor('E')[kBaseline], 0);
  EXPECT_EQ(glyphFor('E')[kBelow], 0);
  for (char ch : {'g', 'j', 'p', 'q', 'y'}) EXPECT_NE(glyphFor(ch)[kBelow], 0) << "'" << ch << "'";
}

}  // namespace
}  // namespace ks
