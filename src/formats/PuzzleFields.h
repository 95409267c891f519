#pragma once
// Cutting the bytes of a puzzle file into fields, and reading a field as a number. No I/O: the loader hands
// over the whole file content.
//
// Field rules:
//   - A line ends at CR LF (one line end), at a lone CR or at a lone LF; a comma also ends a field.
//   - Character 26 ends the file, wherever it stands; nothing behind it is seen.
//   - Tabs are dropped wherever they occur.
//   - Blanks at the start of a field are skipped; blanks inside and at the end stay part of the field.
//   - A field that begins with a double quote runs to the next double quote (line ends and commas inside are
//     part of it; without a closing quote it runs to the end of the file); what follows the closing quote up
//     to the field's end is skipped.
//   - Asking for a field when only blanks or nothing remain means the file ended too early.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ks {

class PuzzleFields {
 public:
  explicit PuzzleFields(std::string_view content);

  // The next field, or nothing when the file ended too early.
  std::optional<std::string> next();

 private:
  bool onlyBlanksRemain() const;
  void skipLeadingBlanks();
  std::string readQuoted();
  std::string readPlain();
  void skipToFieldEnd();
  void consumeFieldEnd();

  std::string text_;  // the content up to character 26, tabs removed
  std::size_t at_ = 0;
};

// A field read as a decimal number: leading blanks skipped, an optional sign, digits, an optional fraction and
// an optional exponent (e or E); the rest of the field is ignored, and a field without digits reads 0. The value
// is rounded to the nearest integer, ties to even. Nothing when the rounded value does not fit 16 bits (signed).
std::optional<std::int16_t> readNumber(std::string_view field);

}  // namespace ks
