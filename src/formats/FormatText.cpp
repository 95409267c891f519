/*
 * Character-level helpers that judge bytes by fixed ASCII rules, not by locale. The functions
 * returning a string_view give a part of the caller's text, which must outlive it.
 */
#include "formats/FormatText.h"

#include "core/DigitChars.h"
#include "formats/PuzzleModel.h"

namespace ks {

std::optional<int> parseWholeNumber(std::string_view text, int maxDigits) {
  // The length bound also prevents overflow: with a 32-bit int, maxDigits must not exceed 9.
  // Leading zeros count as digits.
  if (text.empty() || text.size() > static_cast<std::size_t>(maxDigits)) return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (!isDecimalDigit(ch)) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

std::string printable(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string out;
  for (char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the comparison with
    // 0x20.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte != 0x7f) {
      out += ch;
    } else {
      out += "\\x";
      // High half first: 0x1b gives "\x1b".
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char ch : text)
    if (!isBlank(ch)) out += ch;
  return out;
}

}  // namespace ks
