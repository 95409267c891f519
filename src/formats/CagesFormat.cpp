/*
 * Reads and writes cages as text lines, SUM: CELLS, with givens on lines of their own. linesOf
 * cuts the text into numbered lines without comments, and CagesReader sends each one that is not
 * blank to readGiven or readCage, which fill one model and stop at the first error. The reader
 * remembers which line used each cell, so a repeat can name the earlier line. writeCages produces
 * the same syntax, with cellWords packing the cells into short words.
 */
#include "formats/CagesFormat.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/Cell.h"
#include "core/DigitChars.h"
#include "formats/FormatText.h"
#include "formats/ImportRules.h"

namespace ks {

namespace {

constexpr std::string_view kGivenWord = "given";

char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// The word must be given in lower case, while the text may use either case. A blank has to follow,
// so "given" alone at the end of a line does not match.
bool startsWithWord(std::string_view text, std::string_view word) {
  if (text.size() <= word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (lower(text[i]) != word[i]) return false;
  return isBlank(text[word.size()]);
}

// A line without its comment, and where it stands.
struct Line {
  std::string_view text;
  int number = 0;
};

// Lines end at LF, CR LF or a lone CR, as in a PuzzleFile.
std::vector<Line> linesOf(std::string_view text) {
  // The views point into the caller's text, which must outlive the lines.
  std::vector<Line> lines;
  int number = 0;
  for (;;) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    std::string_view line = text.substr(0, end);
    // Only the tail from '#' is cut, so positions in the rest still give the right column. Lines
    // left empty are kept too, since the line numbers count them.
    lines.push_back(Line{line.substr(0, std::min(line.find('#'), line.size())), ++number});
    if (end == text.size()) return lines;
    // CR LF is skipped as one line end; taken as two it would add an empty line and shift the
    // numbers after it.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// Needs digits and then a colon, with blanks allowed around the digits: "15 : r1c1" passes, "15
// r1c1" does not. The cells are not looked at.
bool startsAsCageLine(std::string_view text) {
  std::size_t at = skipBlanks(text, 0);
  const std::size_t digits = at;
  while (at < text.size() && isDecimalDigit(text[at])) ++at;
  if (at == digits) return false;
  at = skipBlanks(text, at);
  return at < text.size() && text[at] == ':';
}

class CagesReader {
 public:
  // Call once per reader: the model and the line tables are filled as it goes and not reset.
  ReadResult read(std::string_view text) {
    for (const Line& line : linesOf(text)) {
      line_ = line;
      const std::size_t start = skipBlanks(line.text, 0);
      if (start == line.text.size()) continue;
      const bool ok = startsWithWord(line.text.substr(start), kGivenWord) ? readGiven(start) : readCage(start);
      if (!ok) return FormatError{error_};
    }
    // Givens without any cage are accepted; only a text with neither is refused.
    if (model_.cages.empty() && givenLine_ == std::array<int, kModelCells>{})
      return FormatError{"no cage in the text (a cage line is SUM: CELLS, for example 15: r1c1 r1c2)"};
    return model_;
  }

 private:
  // Returns false so that a caller can record the error and leave in one statement. The position
  // counts from 0, the reported column from 1.
  bool fail(std::size_t at, const std::string& what) {
    error_ = "line " + std::to_string(line_.number) + ", column " + std::to_string(at + 1) + ": " + what;
    return false;
  }

  // One cell word from `at`: every row digit with every column digit. Moves `at` past the word.
  bool readCellWord(std::size_t& at, std::vector<int>& cells) {
    std::string_view text = line_.text;
    const std::size_t start = at;
    while (at < text.size() && !isBlank(text[at]) && text[at] != ',' && text[at] != '=') ++at;
    // When the word is empty because a ',' or '=' stands here, that one character is taken, so the
    // message has something to quote. The caller makes sure that the line has not ended.
    std::string_view word = at > start ? text.substr(start, at - start) : text.substr(start, 1);
    const std::size_t c = word.find_first_of("cC");
    const auto digitsOnly = [](std::string_view digits) {
      return !digits.empty() &&
             std::all_of(digits.begin(), digits.end(), [](char ch) { return isSudokuDigitChar(ch); });
    };
    const bool shaped = word.size() >= 4 && lower(word[0]) == 'r' && c != std::string_view::npos;
    // The shape test comes first because the cuts below rely on a 'c' having been found. In "rc12"
    // the row part is empty, and digitsOnly refuses it.
    if (!shaped || !digitsOnly(word.substr(1, c - 1)) || !digitsOnly(word.substr(c + 1))) {
      return fail(start, "'" + printable(word) + "' is no cell (cells are r1c1 to r9c9, or r1c123 for several)");
    }
    // "r12c34" gives r1c3, r1c4, r2c3 and r2c4.
    for (char row : word.substr(1, c - 1))
      for (char column : word.substr(c + 1)) cells.push_back(modelCell(row - '1', column - '1'));
    return true;
  }

  bool readCage(std::size_t at) {
    std::string_view text = line_.text;
    const std::size_t sumAt = at;
    while (at < text.size() && isDecimalDigit(text[at])) ++at;
    std::optional<int> sum = parseWholeNumber(text.substr(sumAt, at - sumAt));
    at = skipBlanks(text, at);
    // The missing sum or colon is tested before the value, so a line that is no cage at all gets
    // the message about both line forms rather than one about sums.
    if (at == sumAt || at >= text.size() || text[at] != ':')
      return fail(sumAt, "expected a cage (SUM: CELLS) or a given (given r5c5 = 7)");
    if (!sum || *sum < 1 || *sum > kMaxImportSum)
      return fail(sumAt, "a cage sum is a whole number from 1 to " + std::to_string(kMaxImportSum));
    ModelCage cage{{}, sum, line_.number};
    std::array<bool, kModelCells> inThisCage{};
    // Starts just past the colon. Blanks and commas in any number separate the words, so a
    // trailing comma does no harm.
    for (++at;;) {
      while (at < text.size() && (isBlank(text[at]) || text[at] == ',')) ++at;
      if (at >= text.size()) break;
      const std::size_t wordAt = at;
      std::vector<int> cells;
      if (!readCellWord(at, cells)) return false;
      for (int cell : cells) {
        auto index = static_cast<std::size_t>(cell);
        // Tested before cageLine_, which already holds this line for cells added a moment ago:
        // "15: r1c1 r1c1" would otherwise be reported as a clash with its own line.
        if (inThisCage[index])
          return fail(wordAt, Cell::fromReadingIndex(cell).name() + " is named twice in this cage");
        if (cageLine_[index] != 0)
          return fail(wordAt, Cell::fromReadingIndex(cell).name() + " is already in the cage of line " +
                                  std::to_string(cageLine_[index]));
        inThisCage[index] = true;
        cageLine_[index] = line_.number;
        cage.cells.push_back(cell);
      }
    }
    if (cage.cells.empty()) return fail(at, "the cage has no cells");
    // Added only once the whole line has been read, so a cage in the model has at least one cell
    // and none twice.
    model_.cages.push_back(std::move(cage));
    return true;
  }

  bool readGiven(std::size_t at) {
    std::string_view text = line_.text;
    // read() calls this only after startsWithWord matched, so the word and a blank are known to be
    // there.
    at = skipBlanks(text, at + kGivenWord.size());
    const std::size_t cellAt = at;
    std::vector<int> cells;
    if (at >= text.size()) return fail(at, "a given is written given r5c5 = 7");
    if (!readCellWord(at, cells)) return false;
    // A word such as r5c56 is valid in a cage but names two cells, too many for one digit.
    if (cells.size() != 1) return fail(cellAt, "a given line gives the digit of one cell");
    at = skipBlanks(text, at);
    // readCellWord stops at '=', so "r5c5=7" works without blanks.
    if (at >= text.size() || text[at] != '=') return fail(at, "expected '=' and a digit (given r5c5 = 7)");
    at = skipBlanks(text, at + 1);
    const std::size_t digitAt = at;
    // Only blanks may follow the digit, so "= 75" is refused instead of being read as 7.
    if (at >= text.size() || !isSudokuDigitChar(text[at]) || skipBlanks(text, at + 1) != text.size())
      return fail(digitAt, "a given is one digit 1 to 9");
    const auto index = static_cast<std::size_t>(cells.front());
    if (givenLine_[index] != 0)
      return fail(cellAt, Cell::fromReadingIndex(cells.front()).name() + " is already given on line " +
                              std::to_string(givenLine_[index]));
    givenLine_[index] = line_.number;
    model_.givens[index] = text[at] - '0';
    return true;
  }

  PuzzleModel model_;
  Line line_;
  std::string error_;
  std::array<int, kModelCells> cageLine_{};   // the line whose cage holds the cell, 0 = none yet
  std::array<int, kModelCells> givenLine_{};  // the line that gives the cell, 0 = none yet
};

// The cells of one cage as words: the columns of each row (r1c123), and rows with the same columns in one
// word (r23c9 for r2c9 r3c9), which is never longer; words in the order of their first row.
std::string cellWords(const std::vector<int>& cells) {
  // Holds the column digits of each row. They are sorted so that rows with the same columns
  // compare equal whatever order the cells came in.
  std::array<std::string, kModelSide> columnsOfRow;
  for (int cell : cells)
    columnsOfRow[static_cast<std::size_t>(cell / kModelSide)] += static_cast<char>('1' + cell % kModelSide);
  for (std::string& columns : columnsOfRow) std::sort(columns.begin(), columns.end());
  std::string words;
  std::array<bool, kModelSide> written{};
  for (std::size_t row = 0; row < columnsOfRow.size(); ++row) {
    if (columnsOfRow[row].empty() || written[row]) continue;
    std::string rows;
    // Gathers this row and the later ones with equal columns: r1c1 r1c2 r2c1 r2c2 r3c5 becomes
    // "r12c12 r3c5". Rows without cells never match, as this row has some.
    for (std::size_t other = row; other < columnsOfRow.size(); ++other) {
      if (columnsOfRow[other] != columnsOfRow[row]) continue;
      rows += static_cast<char>('1' + other);
      written[other] = true;
    }
    if (!words.empty()) words += ' ';
    words += "r" + rows + "c" + columnsOfRow[row];
  }
  return words;
}

}  // namespace

// Only the first line that holds anything decides: a PuzzleFile starts with its grid, and the notes or
// `23: cage 1` sum lines further down must not turn it into a cage list.
bool looksLikeCages(std::string_view text) {
  for (const Line& line : linesOf(text)) {
    std::string_view rest = line.text.substr(skipBlanks(line.text, 0));
    if (rest.empty()) continue;
    // Judges the start of the line only; mistakes in its cells are left for readCages to report
    // with their place.
    return startsAsCageLine(rest) || startsWithWord(rest, kGivenWord);
  }
  return false;
}

// Each call gets a fresh reader, so nothing carries over from an earlier text.
ReadResult readCages(std::string_view text) { return CagesReader().read(text); }

WriteResult writeCages(const std::vector<ModelCage>& cages, const ModelGivens& givens) {
  // The heading starts with '#', so linesOf drops it when the text is read back.
  std::string text = "# killer sudoku: one cage per line, SUM: CELLS; cells in no line are in no cage\n";
  // Each cage must have its sum, which is read here without a test.
  for (const ModelCage& cage : cages) text += std::to_string(*cage.sum) + ": " + cellWords(cage.cells) + "\n";
  for (int cell = 0; cell < kModelCells; ++cell)
    if (const int digit = givens[static_cast<std::size_t>(cell)]; digit != 0)
      text += "given " + Cell::fromReadingIndex(cell).name() + " = " + std::to_string(digit) + "\n";
  return text;
}

}  // namespace ks
