/*
 * Turns a constraint string into a PuzzleModel, and a list of cages and givens back into such a
 * string. readIss strips the blanks, cuts the text at dots into items and each item at tildes into
 * arguments, then picks a handler by the first argument. The handlers add to one shared model and
 * report an error only for text they cannot read; rules the program does not play are collected in
 * variantRules for the import to refuse. The arguments are views into the cleaned string, which
 * must outlive them.
 */
#include "formats/IssFormat.h"

#include <optional>
#include <string>
#include <vector>

#include "core/Cell.h"
#include "formats/FormatText.h"
#include "formats/ImportRules.h"

namespace ks {

namespace {

// Yields at least one part, so callers may use the first unchecked: an empty text gives one empty
// part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    // Has to come before the cut: npos + 1 wraps to 0, so nothing would be removed and the loop
    // would never end.
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// ISS cells have one digit each for row and column, so "R1C12" is no cell of any grid.
std::optional<int> issCell(std::string_view text) {
  if (text.size() != 4) return std::nullopt;
  const std::optional<Cell> cell = Cell::parse(text);
  if (!cell) return std::nullopt;
  return cell->readingIndex();
}

std::optional<FormatError> readCage(const std::vector<std::string_view>& args, PuzzleModel& model) {
  if (args.size() < 3) return FormatError{"an ISS cage is Cage~SUM~CELL~CELL..., this one has no cells"};
  std::optional<int> sum;
  if (!args[1].empty()) {
    sum = parseWholeNumber(args[1]);
    if (!sum) return FormatError{"the ISS cage sum '" + printable(args[1]) + "' is no whole number"};
    if (*sum == 0) sum.reset();
  }
  ModelCage cage{{}, sum};
  for (std::size_t i = 2; i < args.size(); ++i) {
    std::optional<int> cell = issCell(args[i]);
    if (!cell) return FormatError{"'" + printable(args[i]) + "' is no ISS cell of a 9 x 9 grid (R1C1 to R9C9)"};
    cage.cells.push_back(*cell);
  }
  model.cages.push_back(std::move(cage));
  return std::nullopt;
}

std::optional<FormatError> readGivens(const std::vector<std::string_view>& args, PuzzleModel& model) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::vector<std::string_view> parts = split(args[i], '_');
    std::optional<int> cell = issCell(parts[0]);
    if (!cell) return FormatError{"'" + printable(args[i]) + "' is no ISS given (R1C1_8)"};
    // R1C1_8 splits into two parts; R1C1_1_2 gives three, which is noted as a variant rule while
    // reading goes on.
    if (parts.size() != 2) {
      model.variantRules.push_back("cells limited to a few digits");
      continue;
    }
    std::optional<int> digit = parseWholeNumber(parts[1], 1);
    if (!digit || *digit < 1) return FormatError{"'" + printable(args[i]) + "' is no ISS given (R1C1_8)"};
    int& given = model.givens[static_cast<std::size_t>(*cell)];
    // The same digit given twice for a cell is accepted; only a different one is a conflict.
    if (given != 0 && given != *digit)
      return FormatError{Cell::fromReadingIndex(*cell).name() + " is given two digits"};
    given = *digit;
  }
  return std::nullopt;
}

// Shape~16x16 sets the size to 16, Shape~9x9 leaves the model as it is, and Shape~6x9 or a Shape
// without sides becomes a variant rule.
void readShape(const std::vector<std::string_view>& args, PuzzleModel& model) {
  const std::vector<std::string_view> sides = args.size() == 2 ? split(args[1], 'x') : std::vector<std::string_view>{};
  std::optional<int> rows = sides.size() == 2 ? parseWholeNumber(sides[0], 2) : std::nullopt;
  std::optional<int> columns = sides.size() == 2 ? parseWholeNumber(sides[1], 2) : std::nullopt;
  if (rows && columns && *rows == *columns) {
    if (*rows != kModelSide) model.size = *rows;
    return;
  }
  model.variantRules.push_back("the shape " + printable(args.size() > 1 ? args[1] : "?"));
}

}  // namespace

// Stricter than readIss, which also takes a string without cages.
bool looksLikeIss(std::string_view text) {
  text = trimmed(text);
  return text.starts_with('.') && text.find("Cage~") != std::string_view::npos;
}

ReadResult readIss(std::string_view text) {
  const std::string cleaned = withoutBlanks(text);
  if (!cleaned.starts_with('.')) return FormatError{"an ISS constraint string starts with a dot (.Cage~15~R1C1~R1C2)"};
  PuzzleModel model;
  for (std::string_view item : split(std::string_view(cleaned).substr(1), '.')) {
    if (item.empty()) continue;
    const std::vector<std::string_view> args = split(item, '~');
    std::optional<FormatError> bad;
    if (args[0] == "Cage") {
      bad = readCage(args, model);
    } else if (args[0].empty()) {
      bad = readGivens(args, model);
    } else if (args[0] == "Shape") {
      readShape(args, model);
    } else if (args[0] == "Diagonal") {
      model.variantRules.push_back("a diagonal");
    } else {
      model.variantRules.push_back("the rule " + printable(args[0]));
    }
    if (bad) return *bad;
    // With another grid size the remaining items are skipped: a cell such as R1C12 would fail in
    // issCell and hide the real reason, the size.
    if (model.size != kModelSide) return model;
  }
  return model;
}

// Each cage must have a sum, as it is dereferenced unchecked. Cell 12 is written R2C4: 12 / 9 + 1
// and 12 % 9 + 1.
WriteResult writeIss(const std::vector<ModelCage>& cages, const ModelGivens& givens) {
  std::string text;
  for (const ModelCage& cage : cages) {
    text += ".Cage~" + std::to_string(*cage.sum);
    for (int cell : cage.cells)
      text += "~R" + std::to_string(cell / kModelSide + 1) + "C" + std::to_string(cell % kModelSide + 1);
  }
  std::string given;
  for (int cell = 0; cell < kModelCells; ++cell)
    if (const int digit = givens[static_cast<std::size_t>(cell)]; digit != 0)
      given += "~R" + std::to_string(cell / kModelSide + 1) + "C" + std::to_string(cell % kModelSide + 1) + "_" +
               std::to_string(digit);
  // `given` already begins with a tilde, so the item's first argument is empty, which is how
  // readIss recognises givens.
  if (!given.empty()) text += "." + given;
  return text;
}

}  // namespace ks
