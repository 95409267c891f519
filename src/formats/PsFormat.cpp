/*
 * Reads and writes a code of 81 numbers in reading order, each packing a cage's sum and id as sum
 * * 256 + id. readPs checks the head through headOf, notes its flags as variant rules, then
 * gathers cells into cages by id. writePs does the reverse, using a cage's place in the list as
 * its id.
 */
#include "formats/PsFormat.h"

#include <array>
#include <optional>
#include <string>

#include "core/Cell.h"
#include "formats/FormatText.h"
#include "formats/ImportRules.h"

namespace ks {

namespace {

constexpr std::string_view kPrefix = "3x3:";
constexpr int kIdRange = 256;

bool isLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// The flags between "3x3:" and ":k:", and where the numbers start; nothing when the head is not that.
std::optional<std::pair<std::string_view, std::size_t>> headOf(std::string_view text) {
  if (!text.starts_with(kPrefix)) return std::nullopt;
  std::size_t at = kPrefix.size();
  while (at < text.size() && isLetter(text[at])) ++at;
  if (text.substr(at, 3) != ":k:") return std::nullopt;
  return std::pair{text.substr(kPrefix.size(), at - kPrefix.size()), at + 3};
}

}  // namespace

// The stripped string is a temporary that dies with this statement, so nothing but the yes or no
// may be kept.
bool looksLikePs(std::string_view text) { return headOf(withoutBlanks(text)).has_value(); }

ReadResult readPs(std::string_view text) {
  const std::string cleaned = withoutBlanks(text);
  auto head = headOf(cleaned);
  if (!head) return FormatError{"a PS code starts 3x3::k: (or 3x3:d:k: with diagonals)"};
  PuzzleModel model;
  for (char flag : head->first) {
    if (flag == 'd') {
      model.variantRules.push_back("diagonals");
    } else {
      model.variantRules.push_back("the PS option '" + printable(std::string(1, flag)) + "'");
    }
  }
  std::string_view numbers = std::string_view(cleaned).substr(head->second);
  // writePs ends each number with a colon; left in place, the last one would add an empty 82nd
  // field.
  if (numbers.ends_with(':')) numbers.remove_suffix(1);
  std::array<int, kIdRange> cageOfId{};
  cageOfId.fill(-1);
  int cell = 0;
  for (;; ++cell) {
    const std::size_t colon = numbers.find(':');
    const std::string_view field = numbers.substr(0, colon);
    // Checked before the field is parsed, so `cell` names a real cell in the messages below.
    if (cell >= kModelCells) return FormatError{"a PS code has 81 numbers, this one has more"};
    std::optional<int> value = parseWholeNumber(field, 8);
    if (!value)
      return FormatError{"the PS number of " + Cell::fromReadingIndex(cell).name() + " is '" + printable(field) +
                         "', no whole number"};
    // 3841 is 15 * 256 + 1: sum 15, id 1. A sum of 0 means an uncaged cell, whatever the id.
    const int sum = *value / kIdRange;
    const int id = *value % kIdRange;
    if (sum > 0) {
      int& cage = cageOfId[static_cast<std::size_t>(id)];
      if (cage < 0) {
        cage = static_cast<int>(model.cages.size());
        model.cages.push_back(ModelCage{{}, sum});
      }
      // Taken after the push_back, which may move the cages and leave an earlier reference
      // dangling.
      ModelCage& mine = model.cages[static_cast<std::size_t>(cage)];
      if (*mine.sum != sum)
        return FormatError{"the PS code gives cage id " + std::to_string(id) + " two sums, " +
                           std::to_string(*mine.sum) + " and " + std::to_string(sum) + " (at " +
                           Cell::fromReadingIndex(cell).name() + ")"};
      mine.cells.push_back(cell);
    }
    // Leaves `cell` at the index of the last field, hence the + 1 in the count below.
    if (colon == std::string_view::npos) break;
    numbers.remove_prefix(colon + 1);
  }
  if (cell + 1 != kModelCells) return FormatError{"a PS code has 81 numbers, this one has " + std::to_string(cell + 1)};
  return model;
}

// Each cage must have a sum. Cages that share no cell number at most 81, so the id stays below 256
// and cannot spill into the sum; uncaged cells are written as 0.
WriteResult writePs(const std::vector<ModelCage>& cages) {
  std::array<int, kModelCells> value{};
  for (std::size_t c = 0; c < cages.size(); ++c)
    for (int cell : cages[c].cells)
      value[static_cast<std::size_t>(cell)] = *cages[c].sum * kIdRange + static_cast<int>(c);
  std::string text = "3x3::k:";
  for (int v : value) text += std::to_string(v) + ":";
  return text;
}

}  // namespace ks
