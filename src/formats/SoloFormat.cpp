/*
 * Converts between Solo killer game IDs and the cages and givens of a puzzle. Reading splits the
 * parameters from the three description fields, joins cells across open borders into cages and
 * then looks for the one clue among each cage's cells. Writing first refuses what the ID cannot
 * carry, since the encoders do not check it, and then builds the three fields from per-cell
 * arrays. Both directions number the inner borders through borderCells, so a change to that walk
 * changes reading and writing together.
 */
#include "formats/SoloFormat.h"

#include <array>
#include <optional>
#include <string>

#include "core/Cell.h"
#include "core/DigitChars.h"
#include "formats/CageShapes.h"
#include "formats/FormatText.h"
#include "formats/ImportRules.h"

namespace ks {

namespace {

constexpr int kInnerBorders = 144;
constexpr int kVerticalBorders = 72;
constexpr int kLongestRun = 26;
constexpr int kMaxSoloClue = 255;  // Solo keeps a clue in a byte
constexpr int kMaxSoloCageCells = 9;

bool isLower(char ch) { return ch >= 'a' && ch <= 'z'; }

struct SoloParams {
  int size = 0;
  bool killer = false;
  bool diagonals = false;
  bool jigsaw = false;
};

// `C[xR]` then letters; Solo itself skips what it does not know (symmetry and difficulty letters).
std::optional<SoloParams> parseParams(std::string_view params) {
  std::size_t at = 0;
  auto number = [&]() -> std::optional<int> {
    const std::size_t start = at;
    while (at < params.size() && isDecimalDigit(params[at])) ++at;
    return parseWholeNumber(params.substr(start, at - start), 3);
  };
  std::optional<int> c = number();
  if (!c) return std::nullopt;
  std::optional<int> r;
  // An x introduces R only when a digit follows: 3x3kx reads as C 3, R 3 and a diagonals flag,
  // while 3x is C 3 with diagonals.
  if (at + 1 < params.size() && params[at] == 'x' && isDecimalDigit(params[at + 1])) {
    ++at;
    r = number();
    if (!r) return std::nullopt;
  }
  SoloParams out;
  for (; at < params.size(); ++at) {
    if (params[at] == 'k') out.killer = true;
    if (params[at] == 'x') out.diagonals = true;
    if (params[at] == 'j') out.jigsaw = true;
  }
  // "9j" is a jigsaw of size 9; "3x3j" has 3 x 3 = 9 boxes of irregular shape; one row per box is a jigsaw too.
  if (r == 1) out.jigsaw = true;
  // C alone means C x C boxes unless the puzzle is a jigsaw: 3 and 3x3 both give 9, and 9j gives 9
  // itself.
  out.size = out.jigsaw && !r ? *c : *c * r.value_or(*c);
  return out;
}

// A grid field of 81 values; nothing when it covers more or fewer cells or has another character.
std::optional<std::array<int, kModelCells>> decodeGrid(std::string_view field) {
  std::array<int, kModelCells> values{};
  int cell = 0;
  // Here cell is the next cell to fill: 5b7_8 puts 5 in cell 0, skips cells 1 and 2, and puts 7
  // and 8 in cells 3 and 4. A number cannot start with 0, so a 0 in the result means an empty
  // cell.
  for (std::size_t at = 0; at < field.size();) {
    const char ch = field[at];
    if (isLower(ch)) {
      cell += ch - 'a' + 1;
      ++at;
    } else if (ch == '_') {
      ++at;
    } else if (isDecimalDigit(ch) && ch != '0') {
      const std::size_t start = at;
      while (at < field.size() && isDecimalDigit(field[at])) ++at;
      std::optional<int> value = parseWholeNumber(field.substr(start, at - start), 5);
      // The bound is tested before the write, because the values so far may have filled the grid
      // exactly.
      if (!value || cell >= kModelCells) return std::nullopt;
      values[static_cast<std::size_t>(cell++)] = *value;
    } else {
      return std::nullopt;
    }
    if (cell > kModelCells) return std::nullopt;
  }
  if (cell != kModelCells) return std::nullopt;
  return values;
}

// The two cells beside an inner border, in the order the ID walks them. Counted from 0, position
// 10 lies in row 1 between columns 2 and 3, and position 74 in column 0 between rows 2 and 3.
std::pair<int, int> borderCells(int position) {
  if (position < kVerticalBorders) {
    const int row = position / 8;
    const int column = position % 8;
    return {modelCell(row, column), modelCell(row, column + 1)};
  }
  const int column = position / 8 - 9;
  const int row = position % 8;
  return {modelCell(row, column), modelCell(row + 1, column)};
}

// Joins the cells across open borders; the result is an error message, or nothing on success. A
// letter passes its open borders and then one border: d at position 0 joins across 0..3 and leaves
// position at 5.
std::optional<std::string> decodeBorders(std::string_view field, CellClasses& cages) {
  int position = 0;
  for (char ch : field) {
    int open = 0;
    bool border = true;
    if (ch == 'z') {
      open = kLongestRun;
      border = false;
    } else if (isLower(ch)) {
      open = ch - 'a' + 1;
    } else if (ch != '_') {
      return "the cage borders of the Solo ID have the character '" + printable(std::string(1, ch)) + "'";
    }
    // Tested before joining, so that borderCells is not asked for a position past 143.
    if (position + open > kInnerBorders) return std::string("the cage borders of the Solo ID are too long");
    for (int k = 0; k < open; ++k, ++position) {
      auto [a, b] = borderCells(position);
      cages.join(a, b);
    }
    if (border) ++position;
    if (position > kInnerBorders + 1) return std::string("the cage borders of the Solo ID are too long");
  }
  // A full walk counts the virtual border too and so ends at 145; after a z that ends on 144, one
  // more _ is needed.
  if (position != kInnerBorders + 1) return std::string("the cage borders of the Solo ID are too short");
  return std::nullopt;
}

Result<std::vector<std::string_view>> fieldsOf(std::string_view desc) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = desc.find(',');
    fields.push_back(desc.substr(0, comma));
    if (comma == std::string_view::npos) break;
    desc.remove_prefix(comma + 1);
  }
  if (fields.size() != 3)
    return FormatError{"a Solo killer ID has three fields after the colon (givens, borders, clues), this one has " +
                       std::to_string(fields.size())};
  return fields;
}

// The clue may stand on any cell of its cage. Cages found before an error stay in the model, which
// readSolo then drops.
std::optional<FormatError> readCages(std::string_view borders, std::string_view clueField, PuzzleModel& model) {
  CellClasses classes;
  if (std::optional<std::string> bad = decodeBorders(borders, classes)) return FormatError{*bad};
  std::optional<std::array<int, kModelCells>> clues = decodeGrid(clueField);
  if (!clues) return FormatError{"the clues of the Solo ID do not cover the 81 cells"};
  for (std::vector<int>& cells : classes.classes()) {
    ModelCage cage{cells, std::nullopt};
    for (int cell : cells) {
      const int clue = (*clues)[static_cast<std::size_t>(cell)];
      if (clue == 0) continue;
      if (cage.sum)
        return FormatError{"the cage of " + Cell::fromReadingIndex(cells.front()).name() +
                           " has two clues in the Solo ID"};
      cage.sum = clue;
    }
    if (!cage.sum)
      return FormatError{"the cage of " + Cell::fromReadingIndex(cells.front()).name() + " has no clue in the Solo ID"};
    model.cages.push_back(std::move(cage));
  }
  return std::nullopt;
}

}  // namespace

// A # seed passes too; readSolo then answers it with a message of its own.
bool looksLikeSolo(std::string_view text) {
  text = trimmed(text);
  std::size_t at = 0;
  while (at < text.size() && isDecimalDigit(text[at])) ++at;
  if (at == 0) return false;
  const std::size_t end = text.find_first_of(":#");
  if (end == std::string_view::npos) return false;
  const std::string_view params = text.substr(0, end);
  for (std::size_t i = at; i < params.size(); ++i)
    if (!isDecimalDigit(params[i]) && !isLower(params[i])) return false;
  return params.find('k') != std::string_view::npos;
}

ReadResult readSolo(std::string_view text) {
  text = trimmed(text);
  const std::size_t end = text.find_first_of(":#");
  if (end == std::string_view::npos) return FormatError{"a Solo game ID has a colon after its parameters (3x3k:...)"};
  if (text[end] == '#')
    return FormatError{"this is a Solo random seed, not a puzzle: open it in Solo and copy the game ID instead"};
  std::optional<SoloParams> params = parseParams(text.substr(0, end));
  if (!params) return FormatError{"the Solo parameters '" + printable(text.substr(0, end)) + "' have no size"};
  if (!params->killer) return FormatError{"the Solo ID is no killer (its parameters have no k)"};
  PuzzleModel model;
  // Another size or a variant ends the reading early: the model then reports just that, with no
  // cages or givens filled in.
  if (params->size != kModelSide) {
    model.size = params->size;
    return model;
  }
  if (params->diagonals) model.variantRules.push_back("diagonals (killer X)");
  if (params->jigsaw) model.variantRules.push_back("jigsaw regions");
  if (!model.variantRules.empty()) return model;
  const auto fields = fieldsOf(text.substr(end + 1));
  if (!fields.ok()) return FormatError{fields.error()};
  const std::vector<std::string_view>& parts = fields.value();
  std::optional<std::array<int, kModelCells>> givens = decodeGrid(parts[0]);
  if (!givens) return FormatError{"the givens of the Solo ID do not cover the 81 cells"};
  for (int cell = 0; cell < kModelCells; ++cell) {
    const int digit = (*givens)[static_cast<std::size_t>(cell)];
    // decodeGrid serves the clues as well and lets numbers above 9 through, so the range of a
    // given is checked here.
    if (digit > 9)
      return FormatError{"the given of " + Cell::fromReadingIndex(cell).name() + " in the Solo ID is no digit 1..9"};
    model.givens[static_cast<std::size_t>(cell)] = digit;
  }
  if (std::optional<FormatError> bad = readCages(parts[1], parts[2], model)) return *bad;
  return model;
}

namespace {

// Expects cages with at least one cell and a sum, as it reads both without a test.
std::optional<FormatError> soloCannotHold(const std::vector<ModelCage>& cages) {
  std::array<bool, kModelCells> caged{};
  for (const ModelCage& cage : cages) {
    const std::string where = "the cage of " + Cell::fromReadingIndex(cage.cells.front()).name();
    if (cage.cells.size() == 1) return FormatError{"a Solo ID cannot hold a one-cell cage (" + where + ")"};
    if (cage.cells.size() > static_cast<std::size_t>(kMaxSoloCageCells))
      return FormatError{"a Solo ID cannot hold a cage of more than 9 cells (" + where + ")"};
    if (*cage.sum > kMaxSoloClue) return FormatError{"a Solo ID cannot hold a sum over 255 (" + where + ")"};
    // Open borders cannot link separate parts: such a cage would read back as several, and a part
    // without the clue would be refused.
    if (!cageIsConnected(cage.cells, Touch::SideBySide))
      return FormatError{"a Solo ID cannot hold a cage whose cells are not joined side by side (" + where + ")"};
    for (int cell : cage.cells) caged[static_cast<std::size_t>(cell)] = true;
  }
  // An uncaged cell would keep the 0 that cageOf starts with in writeSolo and so pass for a cell
  // of the first cage.
  for (int cell = 0; cell < kModelCells; ++cell)
    if (!caged[static_cast<std::size_t>(cell)])
      return FormatError{"a Solo ID cannot hold an uncaged cell (" + Cell::fromReadingIndex(cell).name() + ")"};
  return std::nullopt;
}

// The reverse of decodeBorders. Position 144 is the virtual last border, which flushes the pending
// run. Three open borders before a border give c, none gives _, and the 26th in a row gives z at
// once and starts a new count.
std::string encodeBorders(const std::array<int, kModelCells>& cageOf) {
  std::string out;
  int open = 0;
  for (int position = 0; position <= kInnerBorders; ++position) {
    bool border = position == kInnerBorders;
    if (!border) {
      auto [a, b] = borderCells(position);
      border = cageOf[static_cast<std::size_t>(a)] != cageOf[static_cast<std::size_t>(b)];
    }
    if (!border && ++open == kLongestRun) {
      out += 'z';
      open = 0;
    } else if (border) {
      out += open == 0 ? '_' : static_cast<char>('a' + open - 1);
      open = 0;
    }
  }
  return out;
}

// The reverse of decodeGrid: 5, 0, 0, 7, 8 gives 5b7_8. Without the _ between adjacent numbers, 7
// and 8 would read back as 78.
std::string encodeGrid(const std::array<int, kModelCells>& values) {
  std::string out;
  int empty = 0;
  bool afterNumber = false;
  for (int value : values) {
    if (value == 0) {
      afterNumber = false;
      if (++empty == kLongestRun) {
        out += 'z';
        empty = 0;
      }
      continue;
    }
    if (empty > 0) out += static_cast<char>('a' + empty - 1);
    if (empty == 0 && afterNumber) out += '_';
    out += std::to_string(value);
    empty = 0;
    afterNumber = true;
  }
  if (empty > 0) out += static_cast<char>('a' + empty - 1);
  return out;
}

}  // namespace

WriteResult writeSolo(const std::vector<ModelCage>& cages, const ModelGivens& givens) {
  if (std::optional<FormatError> cannot = soloCannotHold(cages)) return *cannot;
  std::array<int, kModelCells> cageOf{};
  std::array<int, kModelCells> clues{};
  for (std::size_t c = 0; c < cages.size(); ++c) {
    for (int cell : cages[c].cells) cageOf[static_cast<std::size_t>(cell)] = static_cast<int>(c);
    clues[static_cast<std::size_t>(cages[c].cells.front())] = *cages[c].sum;
  }
  return "3x3k:" + encodeGrid(givens) + "," + encodeBorders(cageOf) + "," + encodeGrid(clues);
}

}  // namespace ks
