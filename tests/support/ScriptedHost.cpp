/*
 * Plays back keys and typed text from two separate strings, each with its own read position, and
 * compares two consoles in stages: pixels, then text cells, then the drawing state, stopping at
 * the first mismatch.
 */
#include "support/ScriptedHost.h"

namespace ks::test {

KeyEvent ScriptedHost::pollKey() {
  // Counted before the end check, so a poll that finds no key left counts too.
  ++polls;
  if (keyAt_ >= keys_.size()) return KeyEvent::ended();
  return KeyEvent::pressed(keys_[keyAt_++]);
}

// As the headless host: input that ends inside a line ends that line first.
TypedInput ScriptedHost::waitTyped() {
  if (typedAt_ >= typed_.size()) {
    // Typed text "ab" without a line feed gives a, b, Enter and then Closed: zeroing the count is
    // what lets the next call report the end.
    if (pendingCharacters_ == 0) return {TypedInput::Kind::Closed, 0};
    pendingCharacters_ = 0;
    return {TypedInput::Kind::Enter, 0};
  }
  char ch = typed_[typedAt_++];
  if (ch == '\n') {
    pendingCharacters_ = 0;
    return {TypedInput::Kind::Enter, 0};
  }
  if (ch == '\b') {
    // Backspace on an empty line is still delivered, but the count stays at zero.
    if (pendingCharacters_ > 0) --pendingCharacters_;
    return {TypedInput::Kind::Backspace, 0};
  }
  ++pendingCharacters_;
  return {TypedInput::Kind::Character, ch};
}

std::string screenDifference(const Console& a, const Console& b) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (a.canvas().at(x, y) != b.canvas().at(x, y))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               std::to_string(a.canvas().at(x, y)) + " and " + std::to_string(b.canvas().at(x, y));
  // Text rows and columns count from 1, pixels from 0.
  for (int row = 1; row <= kTextRows; ++row)
    for (int column = 1; column <= kTextColumns; ++column) {
      const TextCell& p = a.text().at(row, column);
      const TextCell& q = b.text().at(row, column);
      if (p.ch != q.ch || p.colour != q.colour)
        return "text cell row " + std::to_string(row) + ", column " + std::to_string(column) + " differs";
    }
  if (a.cursorRow() != b.cursorRow() || a.cursorColumn() != b.cursorColumn()) return "the cursors differ";
  if (a.colour() != b.colour()) return "the current colours differ";
  if (a.penX() != b.penX() || a.penY() != b.penY()) return "the pens differ";
  if (a.pathColour() != b.pathColour()) return "the path colours differ";
  return {};
}

}  // namespace ks::test
