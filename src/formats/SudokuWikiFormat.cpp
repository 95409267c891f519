/*
 * Reads a SudokuWiki killer link, or its bare digits, into a PuzzleModel and writes cages back as
 * such a link. The format does not number its cages: neighbouring cells with the same colour digit
 * form one, so reading joins equal neighbours, and writing must give different colours to cages
 * that touch side by side. The writer therefore checks the cages first, then searches for a
 * colouring, and last fills in the colour and clue digits.
 */
#include "formats/SudokuWikiFormat.h"

#include <algorithm>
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

constexpr std::string_view kLink = "https://www.sudokuwiki.org/killersudoku.aspx?bd=";
constexpr std::string_view kSite = "sudokuwiki.org";
constexpr std::size_t kClueDigits = 2 * kModelCells;
constexpr int kMaxClue = 99;
constexpr int kMaxColours = 9;

bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return isDecimalDigit(ch); });
}

// COLOURS,CLUES from a link or the bare text; nothing when it is neither.
std::optional<std::string_view> definitionOf(std::string_view text) {
  text = trimmed(text);
  const std::size_t bd = text.find("bd=");
  if (bd != std::string_view::npos) {
    text.remove_prefix(bd + 3);
    text = text.substr(0, text.find_first_of("&#"));
  }
  const std::size_t comma = text.find(',');
  // The whole is 81 + 1 + 162 = 244 characters; a missing comma gives npos, which fails the first
  // test too.
  if (comma != static_cast<std::size_t>(kModelCells) || text.size() != comma + 1 + kClueDigits) return std::nullopt;
  if (!allDigits(text.substr(0, comma)) || !allDigits(text.substr(comma + 1))) return std::nullopt;
  return text;
}

bool isBareDefinition(std::string_view text) {
  text = trimmed(text);
  return text.find("bd=") == std::string_view::npos && definitionOf(text).has_value();
}

}  // namespace

// Any link to the site counts, so that its other kinds of link get the reader's message.
bool looksLikeSudokuWiki(std::string_view text) {
  text = trimmed(text);
  const bool link = text.starts_with("http") || text.starts_with("www.") || text.starts_with(kSite);
  return (link && text.find(kSite) != std::string_view::npos) || isBareDefinition(text);
}

ReadResult readSudokuWiki(std::string_view text) {
  std::optional<std::string_view> definition = definitionOf(text);
  if (!definition) {
    return FormatError{
        "a SudokuWiki killer is a killersudoku.aspx?bd= link with 81 colour digits, a comma and 162 "
        "clue digits (the site's newer packed strings are not read: copy the plain link)"};
  }
  const std::string_view colours = definition->substr(0, kModelCells);
  const std::string_view clues = definition->substr(kModelCells + 1);
  CellClasses regions;
  for (int cell = 0; cell < kModelCells; ++cell) {
    const auto at = static_cast<std::size_t>(cell);
    // Looking right and down meets each neighbouring pair once. The column test keeps cell 8, the
    // end of the first row, from joining cell 9, the start of the second.
    if (cell % kModelSide + 1 < kModelSide && colours[at] == colours[at + 1]) regions.join(cell, cell + 1);
    if (cell + kModelSide < kModelCells && colours[at] == colours[at + kModelSide])
      regions.join(cell, cell + kModelSide);
  }
  PuzzleModel model;
  for (const std::vector<int>& cells : regions.classes()) {
    ModelCage cage{cells, std::nullopt};
    for (int cell : cells) {
      // Cell 10 has its clue digits at 20 and 21, where 07 is 7 and 00 is no clue. The result is
      // used without a test because definitionOf let nothing but digits through.
      const int clue = *parseWholeNumber(clues.substr(2 * static_cast<std::size_t>(cell), 2));
      if (clue == 0) continue;
      if (cage.sum)
        return FormatError{"the SudokuWiki cage of " + Cell::fromReadingIndex(cells.front()).name() + " has two clues"};
      cage.sum = clue;
      // The clue counts wherever it stands in the cage, but writeSudokuWiki puts it on the first
      // cell, so another place earns a warning.
      if (cell != cells.front())
        model.warnings.push_back("the SudokuWiki clue of the cage of " + Cell::fromReadingIndex(cells.front()).name() +
                                 " stands on " + Cell::fromReadingIndex(cell).name() + ", not on its first cell");
    }
    if (!cage.sum)
      return FormatError{"the SudokuWiki cage of " + Cell::fromReadingIndex(cells.front()).name() + " has no clue"};
    model.cages.push_back(std::move(cage));
  }
  return model;
}

namespace {

std::optional<FormatError> sudokuWikiCannotHold(const std::vector<ModelCage>& cages) {
  std::array<bool, kModelCells> caged{};
  for (const ModelCage& cage : cages) {
    const std::string where = "the cage of " + Cell::fromReadingIndex(cage.cells.front()).name();
    if (*cage.sum > kMaxClue) return FormatError{"a SudokuWiki link cannot hold a sum over 99 (" + where + ")"};
    // Cells of one colour that do not touch would read back as several cages.
    if (!cageIsConnected(cage.cells, Touch::SideBySide))
      return FormatError{"a SudokuWiki link cannot hold a cage whose cells are not joined side by side (" + where +
                         ")"};
    for (int cell : cage.cells) caged[static_cast<std::size_t>(cell)] = true;
  }
  for (int cell = 0; cell < kModelCells; ++cell)
    if (!caged[static_cast<std::size_t>(cell)])
      return FormatError{"a SudokuWiki link cannot hold an uncaged cell (" + Cell::fromReadingIndex(cell).name() + ")"};
  return std::nullopt;
}

// Colours such that no two cages side by side share one (they would read back as one cage): a search that
// tries few colours first. Cages are planar regions, so four colours always do; the search is bounded all
// the same, and then more colours are allowed.
class CageColouring {
 public:
  // Relies on every cell being caged: one in no cage would keep 0 and pass for a cell of the first
  // cage. Cages that meet only at a corner are not linked and may share a colour, as the reader
  // does not join diagonally.
  explicit CageColouring(const std::vector<ModelCage>& cages) : colour_(cages.size(), 0), touching_(cages.size()) {
    std::array<int, kModelCells> cageOf{};
    for (std::size_t c = 0; c < cages.size(); ++c)
      for (int cell : cages[c].cells) cageOf[static_cast<std::size_t>(cell)] = static_cast<int>(c);
    for (int cell = 0; cell < kModelCells; ++cell) {
      if (cell % kModelSide + 1 < kModelSide) link(cageOf, cell, cell + 1);
      if (cell + kModelSide < kModelCells) link(cageOf, cell, cell + kModelSide);
    }
  }

  // Stops at 9 because a colour is written as one digit. Each number of colours gets a fresh step
  // budget, so a search cut short with 4 can still succeed with 5.
  std::optional<std::vector<int>> colours() {
    for (colours_ = 4; colours_ <= kMaxColours; ++colours_) {
      steps_ = 0;
      std::fill(colour_.begin(), colour_.end(), 0);
      if (colourFrom(0)) return colour_;
    }
    return std::nullopt;
  }

 private:
  void link(const std::array<int, kModelCells>& cageOf, int a, int b) {
    const int ca = cageOf[static_cast<std::size_t>(a)];
    const int cb = cageOf[static_cast<std::size_t>(b)];
    if (ca == cb) return;
    auto& list = touching_[static_cast<std::size_t>(ca)];
    if (std::find(list.begin(), list.end(), cb) == list.end()) {
      list.push_back(cb);
      touching_[static_cast<std::size_t>(cb)].push_back(ca);
    }
  }

  // Backtracking in cage order: takes the lowest colour that no touching cage has, goes on to the
  // next cage, and tries a higher one when that fails.
  bool colourFrom(std::size_t cage) {
    if (cage == colour_.size()) return true;
    // Once the budget is spent, calls for further cages fail here too, so the whole search
    // unwinds.
    if (++steps_ > kStepBudget) return false;
    for (int colour = 1; colour <= colours_; ++colour) {
      const auto& near = touching_[cage];
      if (std::any_of(near.begin(), near.end(),
                      [&](int other) { return colour_[static_cast<std::size_t>(other)] == colour; }))
        continue;
      colour_[cage] = colour;
      if (colourFrom(cage + 1)) return true;
    }
    // 0 means not yet coloured and matches no real colour; a leftover colour would bar earlier
    // cages that touch this one from using it.
    colour_[cage] = 0;
    return false;
  }

  static constexpr long kStepBudget = 100000;
  std::vector<int> colour_;
  std::vector<std::vector<int>> touching_;
  int colours_ = 4;
  long steps_ = 0;
};

}  // namespace

WriteResult writeSudokuWiki(const std::vector<ModelCage>& cages) {
  if (std::optional<FormatError> cannot = sudokuWikiCannotHold(cages)) return *cannot;
  std::optional<std::vector<int>> colours = CageColouring(cages).colours();
  if (!colours) return FormatError{"a SudokuWiki link needs a colouring of the cages, and none was found"};
  std::string colourDigits(static_cast<std::size_t>(kModelCells), '0');
  std::string clueDigits(kClueDigits, '0');
  for (std::size_t c = 0; c < cages.size(); ++c) {
    for (int cell : cages[c].cells)
      colourDigits[static_cast<std::size_t>(cell)] = static_cast<char>('0' + (*colours)[c]);
    // A sum of 7 for a cage whose first cell is 10 puts 0 at 20 and 7 at 21; the cage's other
    // cells keep 00.
    const auto first = 2 * static_cast<std::size_t>(cages[c].cells.front());
    clueDigits[first] = static_cast<char>('0' + *cages[c].sum / 10);
    clueDigits[first + 1] = static_cast<char>('0' + *cages[c].sum % 10);
  }
  return std::string(kLink) + colourDigits + "," + clueDigits;
}

}  // namespace ks
