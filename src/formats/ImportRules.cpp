/*
 * Turns a reader's PuzzleModel into the Puzzle the program plays, or into a FormatError that says
 * why not, and turns a Puzzle back into cages and givens for the writers. importModel checks
 * shape, cell ownership and givens, then drops sum-less cages and sorts, checks and numbers the
 * rest. The order matters, because later steps index cells, call front() and dereference sums
 * without testing again. The model counts cells in reading order while Puzzle's givens go through
 * cellIndex, so both directions convert with column = cell % kModelSide and row = cell /
 * kModelSide.
 */
#include "formats/ImportRules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/Cell.h"
#include "core/DigitChars.h"
#include "formats/FormatText.h"

namespace ks {

namespace {

// The most items a message lists, the closing "more rules" included.
constexpr std::size_t kRulesNamed = 6;

// The rules in words, each once; a long list is cut, it only has to say why.
std::string joinedRules(std::vector<std::string> rules) {
  std::vector<std::string> unique;
  for (std::string& rule : rules)
    if (std::find(unique.begin(), unique.end(), rule) == unique.end()) unique.push_back(std::move(rule));
  if (unique.size() > kRulesNamed) {
    // The last place goes to the count itself: of 8 different rules 5 are named and 8 - 6 + 1 = 3
    // are counted, "a, b, c, d, e and 3 more rules". The count is at least 2, so the plural fits.
    const std::size_t more = unique.size() - kRulesNamed + 1;
    unique.resize(kRulesNamed - 1);
    unique.push_back(std::to_string(more) + " more rules");
  }
  rules = std::move(unique);
  std::string text;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (i > 0) text += i + 1 == rules.size() ? " and " : ", ";
    text += rules[i];
  }
  return text;
}

std::optional<FormatError> refusedShape(const PuzzleModel& model) {
  // The size is judged first, because a reader may stop at a foreign size and leave the rest of
  // the model empty.
  if (model.size != kModelSide) {
    return FormatError{"the puzzle is " + std::to_string(model.size) + " x " + std::to_string(model.size) +
                       "; this program plays only 9 x 9 grids"};
  }
  if (!model.variantRules.empty()) {
    return FormatError{"the puzzle has " + joinedRules(model.variantRules) +
                       ", which this program cannot play (it plays plain killers only)"};
  }
  return std::nullopt;
}

// Which model cage owns each cell (-1: none); refuses a cell named twice.
Result<std::array<int, kModelCells>> cageOwners(const PuzzleModel& model) {
  std::array<int, kModelCells> owner{};
  // 0 is the index of the first cage, so a free cell needs another mark.
  owner.fill(-1);
  for (std::size_t c = 0; c < model.cages.size(); ++c) {
    if (model.cages[c].cells.empty()) return FormatError{"the puzzle has a cage without cells"};
    for (int cell : model.cages[c].cells) {
      // Has to precede the array access and the naming of the cell below.
      if (cell < 0 || cell >= kModelCells) return FormatError{"the puzzle names a cell outside the 9 x 9 grid"};
      int& mine = owner[static_cast<std::size_t>(cell)];
      // The same owner means a repeat within one cage, another owner an overlap; the two get
      // different messages.
      if (mine == static_cast<int>(c))
        return FormatError{Cell::fromReadingIndex(cell).name() + " is named twice in one cage"};
      if (mine >= 0)
        return FormatError{"the puzzle has overlapping cages (" + Cell::fromReadingIndex(cell).name() +
                           " is in two cages), which this program cannot play"};
      mine = static_cast<int>(c);
    }
  }
  return owner;
}

// The importer's own copy of a cage, which it may sort and drop while the model stays as read. A
// line of 0 means that the cage has no source line to name.
struct WorkCage {
  std::vector<int> cells;
  std::optional<int> sum;
  int line = 0;
};

// Without a line the cage is named by its first cell, so the list must not be empty. Before
// sorting that is the first cell listed, afterwards the first in reading order.
std::string nameOf(const WorkCage& cage) {
  return cage.line > 0 ? "the cage of line " + std::to_string(cage.line)
                       : "the cage of " + Cell::fromReadingIndex(cage.cells.front()).name();
}

// Givens stay givens: their cage keeps every cell and its sum, so its rule still holds for the given digit.
Result<Givens> givensOf(const PuzzleModel& model) {
  Givens givens{};
  for (int cell = 0; cell < kModelCells; ++cell) {
    const int digit = model.givens[static_cast<std::size_t>(cell)];
    if (digit == 0) continue;
    if (!isSudokuDigit(digit))
      return FormatError{"the given of " + Cell::fromReadingIndex(cell).name() + " is no digit 1..9"};
    givens[static_cast<std::size_t>(cellIndex(cell % kModelSide, cell / kModelSide))] =
        static_cast<std::uint8_t>(digit);
  }
  return givens;
}

// Needs a cage with a sum, so it may run only after dropSumlessCages.
std::optional<FormatError> checkCage(const WorkCage& cage) {
  const std::string where = nameOf(cage);
  if (cage.cells.size() > static_cast<std::size_t>(kMaxCageCells))
    return FormatError{where + " has " + std::to_string(cage.cells.size()) + " cells; a cage has at most " +
                       std::to_string(kMaxCageCells)};
  if (*cage.sum < 1 || *cage.sum > kMaxImportSum)
    return FormatError{where + " has the sum " + std::to_string(*cage.sum) + "; a sum is a whole number from 1 to " +
                       std::to_string(kMaxImportSum)};
  return std::nullopt;
}

// Sum-less cages leave the list: their cells stay uncaged.
void dropSumlessCages(std::vector<WorkCage>& cages, std::vector<std::string>& warnings) {
  for (const WorkCage& cage : cages) {
    // A single cell without a sum goes without a warning: it has no second digit to differ from,
    // so no rule is lost.
    if (cage.sum || cage.cells.size() < 2) continue;
    warnings.push_back(nameOf(cage) + " has no sum: its " + std::to_string(cage.cells.size()) +
                       " cells are imported as uncaged cells, and the rule that their digits differ is lost");
  }
  std::erase_if(cages, [](const WorkCage& cage) { return !cage.sum || cage.cells.empty(); });
}

Result<Puzzle> numberedPuzzle(std::vector<WorkCage> cages, std::vector<std::string>& names) {
  // Cells are sorted first because the cages are then ordered by front(), their first cell in
  // reading order. As cages share no cell, there are no ties and the numbering does not depend on
  // the order in the input: cages starting at r1c4 and r1c1 become 2 and 1.
  for (WorkCage& cage : cages) std::sort(cage.cells.begin(), cage.cells.end());
  std::sort(cages.begin(), cages.end(),
            [](const WorkCage& a, const WorkCage& b) { return a.cells.front() < b.cells.front(); });
  // Checked before the loop, which uses the cage number as an index into cageSums.
  if (cages.size() > static_cast<std::size_t>(kMaxCage)) {
    return FormatError{"the puzzle has " + std::to_string(cages.size()) + " cages; this program holds at most " +
                       std::to_string(kMaxCage)};
  }
  Puzzle puzzle;
  // Entry 0 is a blank filler, so that a name is found under its cage number, which starts at 1.
  names.assign(1, std::string());
  for (const WorkCage& cage : cages) {
    if (std::optional<FormatError> bad = checkCage(cage)) return *bad;
    names.push_back(nameOf(cage));
    const int number = ++puzzle.cageCount;
    puzzle.cageSums[static_cast<std::size_t>(number)] = *cage.sum;
    for (int cell : cage.cells) puzzle.cageMap.set(cell % kModelSide, cell / kModelSide, number);
  }
  return puzzle;
}

}  // namespace

ImportResult importModel(const PuzzleModel& model) {
  if (std::optional<FormatError> refused = refusedShape(model)) return *refused;
  // Only the verdict is used; the owner table itself is thrown away.
  if (auto owners = cageOwners(model); !owners.ok()) return FormatError{owners.error()};
  std::vector<WorkCage> cages;
  for (const ModelCage& cage : model.cages) cages.push_back(WorkCage{cage.cells, cage.sum, cage.line});
  auto givens = givensOf(model);
  if (!givens.ok()) return FormatError{givens.error()};
  ImportedPuzzle imported;
  imported.warnings = model.warnings;
  dropSumlessCages(cages, imported.warnings);
  auto numbered = numberedPuzzle(std::move(cages), imported.cageNames);
  if (!numbered.ok()) return FormatError{numbered.error()};
  imported.puzzle = std::move(numbered).value();
  // Set after the numbered puzzle is moved in, since that assignment replaces the whole puzzle,
  // givens included.
  imported.puzzle.givens = givens.value();
  return imported;
}

std::string cageName(const ImportedPuzzle& imported, int cage) {
  const auto index = static_cast<std::size_t>(cage);
  // A PuzzleFile comes with no names and gets the plain number. A negative number turns into a
  // huge index and ends there too.
  if (index < imported.cageNames.size() && !imported.cageNames[index].empty()) return imported.cageNames[index];
  return "cage " + std::to_string(cage);
}

ModelGivens modelGivens(const Puzzle& puzzle) {
  ModelGivens givens{};
  for (int cell = 0; cell < kModelCells; ++cell)
    givens[static_cast<std::size_t>(cell)] =
        puzzle.givens[static_cast<std::size_t>(cellIndex(cell % kModelSide, cell / kModelSide))];
  return givens;
}

// Returns nothing when the puzzle has no givens and the writer may go on.
std::optional<FormatError> refuseGivens(const Puzzle& puzzle, std::string_view format) {
  constexpr int kGivensNamed = 3;
  const std::array<int, kModelCells> givens = modelGivens(puzzle);
  std::string named;
  int count = 0;
  for (int cell = 0; cell < kModelCells; ++cell) {
    const int digit = givens[static_cast<std::size_t>(cell)];
    if (digit == 0) continue;
    if (++count <= kGivensNamed)
      named += (count > 1 ? ", " : "") + Cell::fromReadingIndex(cell).name() + " = " + std::to_string(digit);
  }
  if (count == 0) return std::nullopt;
  // With five givens the first three are named, followed by "and 2 more".
  if (count > kGivensNamed) named += " and " + std::to_string(count - kGivensNamed) + " more";
  return FormatError{std::string(format) + " cannot hold given digits, and this puzzle has " + std::to_string(count) +
                     " (" + named + "); write it as cages, solo, fpuzzles or iss, which keep them"};
}

// Delivers cages that each have at least one cell and a sum in range, ordered by first cell, so
// writers may use front() and the sum untested.
Result<std::vector<ModelCage>> cagesOfPuzzle(const Puzzle& puzzle) {
  if (puzzle.cageCount == 0) return FormatError{"the puzzle has no cages, which only a PuzzleFile can hold"};
  std::vector<ModelCage> byNumber(static_cast<std::size_t>(puzzle.cageCount));
  for (int cell = 0; cell < kModelCells; ++cell) {
    const int number = puzzle.cageMap.at(cell % kModelSide, cell / kModelSide);
    // A cell with number 0 or one above cageCount counts as uncaged. Cells arrive in reading
    // order, so each list is already sorted.
    if (number > 0 && number <= puzzle.cageCount) byNumber[static_cast<std::size_t>(number - 1)].cells.push_back(cell);
  }
  for (std::size_t n = 0; n < byNumber.size(); ++n) {
    // Sums are stored under the cage number, which is one more than the index here.
    const int sum = puzzle.cageSums[n + 1];
    const std::string cage = "cage " + std::to_string(n + 1);
    if (byNumber[n].cells.empty()) return FormatError{cage + " has no cells, which only a PuzzleFile can hold"};
    if (sum < 1 || sum > kMaxImportSum)
      return FormatError{cage + " has the sum " + std::to_string(sum) + ", which only a PuzzleFile can hold"};
    byNumber[n].sum = sum;
  }
  std::sort(byNumber.begin(), byNumber.end(),
            [](const ModelCage& a, const ModelCage& b) { return a.cells.front() < b.cells.front(); });
  return byNumber;
}

// Renumbers cages by first appearance in reading order, the order importModel gives too, so
// puzzles that differ only in their cage numbers come out equal. Cells numbered 7, 7, 3 become 1,
// 1, 2. A cage without cells never appears and is left out.
Puzzle canonicalPuzzle(const Puzzle& puzzle) {
  std::array<int, kMaxCage + 1> renumbered{};
  Puzzle canonical;
  for (int cell = 0; cell < kModelCells; ++cell) {
    const int x = cell % kModelSide;
    const int y = cell / kModelSide;
    const int number = puzzle.cageMap.at(x, y);
    if (number == 0 || number > puzzle.cageCount) continue;
    int& mine = renumbered[static_cast<std::size_t>(number)];
    // 0 marks a number not met yet; the first cell of a cage assigns the new number and carries
    // its sum over.
    if (mine == 0) {
      mine = ++canonical.cageCount;
      canonical.cageSums[static_cast<std::size_t>(mine)] = puzzle.cageSums[static_cast<std::size_t>(number)];
    }
    canonical.cageMap.set(x, y, mine);
  }
  canonical.givens = puzzle.givens;
  return canonical;
}

}  // namespace ks
