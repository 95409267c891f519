/*
 * Recognises which of four text forms a user's progress has and reads it into placed digits and
 * notes per cell. readProgress bounds the length, lets detectProgressForm choose the form by
 * content, and hands the untrimmed text to that form's reader, so that the positions in messages
 * are those of the user's own text. The readers walk the cells in reading order and convert each
 * index with progressCell before touching the Progress tables. The digit and pencil-mark readers
 * rely on detection having let through only the characters of their form, so they must not be
 * called on unchecked text.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/Cell.h"
#include "formats/FPuzzlesFormat.h"
#include "formats/FPuzzlesJson.h"
#include "formats/FormatTable.h"
#include "formats/FormatText.h"
#include "formats/ImportRules.h"
#include "formats/Progress.h"

namespace ks {

namespace {

using nlohmann::json;

constexpr std::string_view kBorders = "|-+.*";
constexpr int kCubeCellWidth = 10;

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isBorder(char ch) { return kBorders.find(ch) != std::string_view::npos; }

// A word of the text and where it starts, line and column counted from 1, for the messages.
struct Token {
  std::string_view text;
  int line = 1;
  int column = 1;
};

std::string where(int line, int column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
std::string where(const Token& token) { return where(token.line, token.column); }

// The words between blanks; with `bordersSeparate` the border characters separate words too and are dropped.
std::vector<Token> tokensOf(std::string_view text, bool bordersSeparate) {
  std::vector<Token> tokens;
  int line = 1, column = 1;
  std::size_t start = std::string_view::npos;
  Token current;
  // Runs one step past the end, where a made-up blank closes a word that reaches the end of the
  // text.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char ch = i < text.size() ? text[i] : ' ';
    const bool separates = isBlank(ch) || (bordersSeparate && isBorder(ch));
    if (separates && start != std::string_view::npos) {
      current.text = text.substr(start, i - start);
      tokens.push_back(current);
      start = std::string_view::npos;
    } else if (!separates && start == std::string_view::npos) {
      start = i;
      current.line = line;
      current.column = column;
    }
    // The position moves on only after the character was handled, so a word keeps the column of
    // its first character.
    if (ch == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return tokens;
}

// Reading-order cell k as the progress tables index it.
int progressCell(int readingCell) { return cellIndex(readingCell % kSide, readingCell / kSide); }

std::string cellCount(std::string_view form, std::size_t count) {
  return "the " + std::string(form) + " has " + std::to_string(count) + " cells, not 81";
}

// Every character that is not blank counts as a cell, and those other than 1 to 9 place nothing.
Result<Progress> readDigitGrid(std::string_view text) {
  Progress progress;
  int cells = 0;
  for (char ch : text) {
    if (isBlank(ch)) continue;
    // Counting goes on past the 81st cell so that the message can give the true number; the bound
    // keeps the surplus from being written outside the table.
    if (cells < kCells && ch >= '1' && ch <= '9')
      progress.placed[static_cast<std::size_t>(progressCell(cells))] = static_cast<std::uint8_t>(ch - '0');
    ++cells;
  }
  if (cells != kCells) return Error{cellCount("digit grid", static_cast<std::size_t>(cells))};
  return progress;
}

Result<Progress> readPencilMarks(std::string_view text) {
  const std::vector<Token> tokens = tokensOf(text, true);
  if (tokens.size() != static_cast<std::size_t>(kCells)) return Error{cellCount("pencil-mark grid", tokens.size())};
  Progress progress;
  for (int k = 0; k < kCells; ++k) {
    const Token& token = tokens[static_cast<std::size_t>(k)];
    // A set of digits, so a repeated digit counts once: "55" has one member and is read as a
    // placed 5.
    DigitMask marks = 0;
    for (char ch : token.text) {
      // Refused before digitBit sees it, which leaves only 1 to 9 for the mask.
      if (ch == '0')
        return Error{"the pencil-mark grid has 0 in " + Cell::fromReadingIndex(k).name() + " (" + where(token) +
                     "): digits are 1 to 9"};
      marks |= digitBit(ch - '0');
    }
    const auto cell = static_cast<std::size_t>(progressCell(k));
    if (digitCount(marks) == 1)
      progress.placed[cell] = static_cast<std::uint8_t>(token.text[0] - '0');
    else
      progress.notes[cell] = marks;
  }
  return progress;
}

// Character 0 of a cell is the placed digit and character d the flag of digit d: "0110000000" is
// an empty cell with notes 1 and 2.
Result<Progress> readCubeLine(std::string_view text) {
  // Borders do not separate here, so a stray one stays inside its token and fails the digit test
  // below.
  const std::vector<Token> tokens = tokensOf(text, false);
  if (tokens.size() != static_cast<std::size_t>(kCells)) return Error{cellCount("cube line", tokens.size())};
  Progress progress;
  for (int k = 0; k < kCells; ++k) {
    const Token& token = tokens[static_cast<std::size_t>(k)];
    const std::string at = Cell::fromReadingIndex(k).name() + " of the cube line (" + where(token) + ")";
    if (token.text.size() != static_cast<std::size_t>(kCubeCellWidth) ||
        !std::all_of(token.text.begin(), token.text.end(), isDigit))
      return Error{at + " is \"" + std::string(token.text) + "\", not 10 digits"};
    DigitMask flags = 0;
    for (int d = 1; d <= 9; ++d) {
      const char flag = token.text[static_cast<std::size_t>(d)];
      if (flag != '0' && flag != '1')
        return Error{at + ": the flag of digit " + std::to_string(d) + " is " + flag + ", not 0 or 1"};
      if (flag == '1') flags |= digitBit(d);
    }
    const auto cell = static_cast<std::size_t>(progressCell(k));
    progress.placed[cell] = static_cast<std::uint8_t>(token.text[0] - '0');
    // The flags of a placed cell are checked like the others but not stored: notes are kept only
    // where no digit is placed.
    if (progress.placed[cell] == 0) progress.notes[cell] = flags;
  }
  return progress;
}

// A digit 1..9 of an f-puzzles cell field, or nothing when the field holds something else.
std::optional<int> fpuzzlesDigit(const json& value) {
  // The type is tested first, so 5.0 or "5" is refused, and the range is compared on the JSON
  // value itself, before get<int> could narrow a huge number.
  if (!value.is_number_integer() || value < 1 || value > 9) return std::nullopt;
  return value.get<int>();
}

std::optional<Error> readFPuzzlesCell(const json& cell, int k, Progress& progress) {
  // Anything but an object counts as an empty cell, not as an error.
  if (!cell.is_object()) return std::nullopt;
  const auto cellIndexOf = static_cast<std::size_t>(progressCell(k));
  const auto value = cell.find("value");
  if (value != cell.end() && !value->is_null()) {
    const std::optional<int> digit = fpuzzlesDigit(*value);
    if (!digit)
      return Error{"the f-puzzles value of " + Cell::fromReadingIndex(k).name() + " is " + value->dump() +
                   ", no digit 1 to 9"};
    progress.placed[cellIndexOf] = static_cast<std::uint8_t>(*digit);
    // A placed digit ends the cell, so its centre marks are neither checked nor stored.
    return std::nullopt;
  }
  const auto marks = cell.find("centerPencilMarks");
  if (marks == cell.end() || marks->is_null()) return std::nullopt;
  if (!marks->is_array())
    return Error{"the f-puzzles centre marks of " + Cell::fromReadingIndex(k).name() + " are no list"};
  for (const json& mark : *marks) {
    const std::optional<int> digit = fpuzzlesDigit(mark);
    if (!digit)
      return Error{"the f-puzzles centre marks of " + Cell::fromReadingIndex(k).name() + " hold " + mark.dump() +
                   ", no digit 1 to 9"};
    // Repeated marks merge. A single centre mark stays a note, unlike a single digit in a
    // pencil-mark grid, which is read as placed.
    progress.notes[cellIndexOf] |= digitBit(*digit);
  }
  return std::nullopt;
}

// The puzzle that the JSON carries must be the one the progress is for, when it carries cages at all.
std::optional<Error> checkSamePuzzle(std::string_view text, const json& object, const Puzzle& puzzle) {
  const auto cages = object.find("killercage");
  // Without cages there is nothing to identify the puzzle by, so the check passes and the givens
  // are not compared either.
  if (cages == object.end() || !cages->is_array() || cages->empty()) return std::nullopt;
  const ReadResult read = readFPuzzles(text);
  if (!read.ok()) return Error{read.error()};
  const ImportResult imported = importModel(read.value());
  if (!imported.ok()) return Error{imported.error()};
  // Both sides are put in canonical form because the import numbers cages anew; two equal puzzles
  // could otherwise differ in their cage numbers alone.
  if (canonicalPuzzle(imported.value().puzzle) != canonicalPuzzle(puzzle))
    return Error{"the f-puzzles progress carries another puzzle than the one it is for"};
  return std::nullopt;
}

Result<Progress> readFPuzzlesProgress(std::string_view text, const Puzzle* puzzle) {
  const auto parsed = fpuzzlesJson(text);
  if (!parsed.ok()) return Error{parsed.error()};
  const json& object = parsed.value();
  const auto size = object.find("size");
  // A missing size is accepted, as the row and cell counts below settle the shape anyway.
  if (size != object.end() && *size != kSide) return Error{"the f-puzzles progress is not of a 9 x 9 grid"};
  const auto grid = object.find("grid");
  if (grid == object.end() || !grid->is_array() || grid->size() != static_cast<std::size_t>(kSide))
    return Error{"the f-puzzles grid is not 9 rows"};
  Progress progress;
  for (int row = 0; row < kSide; ++row) {
    const json& cells = (*grid)[static_cast<std::size_t>(row)];
    if (!cells.is_array() || cells.size() != static_cast<std::size_t>(kSide))
      return Error{"row " + std::to_string(row + 1) + " of the f-puzzles grid is not 9 cells"};
    for (int column = 0; column < kSide; ++column)
      if (std::optional<Error> bad =
              readFPuzzlesCell(cells[static_cast<std::size_t>(column)], row * kSide + column, progress))
        return *bad;
  }
  // Comes last, so a malformed cell is reported before a mismatch of puzzles; a null `puzzle`
  // skips the comparison.
  if (puzzle)
    if (std::optional<Error> other = checkSamePuzzle(text, object, *puzzle)) return *other;
  return progress;
}

// Where the first character stands that none of the forms has.
std::string firstStranger(std::string_view text) {
  int line = 1, column = 1;
  for (char ch : text) {
    if (!isBlank(ch) && !isDigit(ch) && !isBorder(ch)) {
      const std::string shown = ch >= ' ' && ch <= '~' ? std::string{'\'', ch, '\''} : "a control character";
      return shown + " at " + where(line, column);
    }
    if (ch == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "its layout";
}

// Looks at the first word only: a fault in a later cell is then named by readCubeLine instead of
// the whole text going unrecognised.
bool looksLikeCubeLine(std::string_view text) {
  const std::vector<Token> tokens = tokensOf(text, false);
  return !tokens.empty() && tokens.front().text.size() == static_cast<std::size_t>(kCubeCellWidth) &&
         std::all_of(tokens.front().text.begin(), tokens.front().text.end(), isDigit);
}

// Only digits, . and blanks: a digit grid when it has 81 cells or writes empty cells as 0 or ., else a
// pencil-mark grid whose only border is the dot.
ProgressForm digitsAndDots(std::string_view text) {
  const auto marks =
      static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) { return !isBlank(ch); }));
  // Tested before the words are counted, because 81 single digits with blanks between them fit
  // both forms, and the pencil-mark reader would refuse a 0 among them.
  if (marks == static_cast<std::size_t>(kCells)) return ProgressForm::DigitGrid;
  if (tokensOf(text, true).size() == static_cast<std::size_t>(kCells)) return ProgressForm::PencilMarks;
  // Neither count is 81 here, so either reader will refuse the text; the choice only decides which
  // form the message names. Nine lines with 80 digits in all are 9 words and get "the digit grid
  // has 80 cells", while 80 words of the digits 1 to 9 are called a pencil-mark grid.
  const bool emptyCells = text.find_first_of("0.") != std::string_view::npos;
  return emptyCells || tokensOf(text, false).size() <= static_cast<std::size_t>(kSide) ? ProgressForm::DigitGrid
                                                                                       : ProgressForm::PencilMarks;
}

}  // namespace

std::string_view progressFormName(ProgressForm form) {
  switch (form) {
    case ProgressForm::DigitGrid: return "digit grid";
    case ProgressForm::PencilMarks: return "pencil-mark grid";
    case ProgressForm::CubeLine: return "cube line";
    case ProgressForm::FPuzzles: return "f-puzzles";
  }
  return {};
}

std::optional<ProgressForm> detectProgressForm(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  if (text.front() == '{' || looksLikeFPuzzlesLink(text)) return ProgressForm::FPuzzles;
  // The order of the tests matters from here on. A cube line is made of digits and blanks, so the
  // next test would take it too; the dot is also a border, so texts of digits and dots must reach
  // digitsAndDots before the border test.
  if (looksLikeCubeLine(text)) return ProgressForm::CubeLine;
  const auto onlyOf = [text](auto allowed) { return std::all_of(text.begin(), text.end(), allowed); };
  if (onlyOf([](char ch) { return isBlank(ch) || isDigit(ch) || ch == '.'; })) return digitsAndDots(text);
  if (onlyOf([](char ch) { return isBlank(ch) || isDigit(ch) || isBorder(ch); })) return ProgressForm::PencilMarks;
  // Left to the end because the base64 alphabet contains digits and +, so a payload test could
  // claim a plain grid.
  if (looksLikeFPuzzlesPayload(text)) return ProgressForm::FPuzzles;
  return std::nullopt;
}

Result<Progress> readProgress(std::string_view text, const Puzzle* puzzle) {
  // Checked before detection, so all scans and the JSON parser work on a bounded text.
  if (text.size() > kMaxFormatTextBytes) return Error{"the progress is longer than any progress can be"};
  const std::optional<ProgressForm> form = detectProgressForm(text);
  if (!form) {
    if (trimmed(text).empty()) return Error{"the progress is empty"};
    return Error{"the progress is no digit grid, pencil-mark grid, cube line or f-puzzles JSON: see " +
                 firstStranger(text)};
  }
  switch (*form) {
    case ProgressForm::DigitGrid: return readDigitGrid(text);
    case ProgressForm::PencilMarks: return readPencilMarks(text);
    case ProgressForm::CubeLine: return readCubeLine(text);
    case ProgressForm::FPuzzles: return readFPuzzlesProgress(text, puzzle);
  }
  return Error{"the progress has no form"};
}

}  // namespace ks
