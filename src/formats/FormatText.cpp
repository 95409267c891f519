#include "formats/FormatText.h"

#include "core/Cell.h"
#include "formats/PuzzleModel.h"

namespace ks {

std::string cellName(int cell) { return Cell::fromReadingIndex(cell).name(); }

std::optional<int> parseWholeNumber(std::string_view text, int maxDigits) {
  if (text.empty() || text.size() > static_cast<std::size_t>(maxDigits)) return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

std::optional<int> parseCellName(std::string_view text) {
  const std::optional<Cell> cell = Cell::parse(text);
  if (!cell) return std::nullopt;
  return cell->readingIndex();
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
