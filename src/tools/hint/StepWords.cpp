/*
 * Turns one DeductionRecord into hint sentences of growing detail. whereToLook picks a sentence by
 * technique and hands those it has no case for to tierWords and placeOf; whatItUses names cells
 * and digits; wholeStep adds the explanation's text and the effect on the board. The three share
 * no state and can be called in any order. Underneath, unitRanges turns zero-based unit indexes
 * into one-based words, and boxesOf and cageWords build on it, so places read alike in all
 * sentences.
 */
#include "tools/hint/StepWords.h"

#include <algorithm>
#include <bit>

#include "core/BoxWalks.h"
#include "core/Cell.h"
#include "explain/CellNames.h"
#include "explain/ExplanationText.h"
#include "explain/SolveExplanation.h"
#include "tools/hint/RuleBreaks.h"

namespace ks {

namespace {

// None yields an empty view, so a caller has to leave that kind out beforehand, as unitRanges does
// by looping over the three real kinds.
std::string_view kindWord(UnitKind kind, bool plural) {
  switch (kind) {
    case UnitKind::Column: return plural ? "columns" : "column";
    case UnitKind::Row: return plural ? "rows" : "row";
    case UnitKind::Box: return plural ? "boxes" : "box";
    case UnitKind::None: break;
  }
  return {};
}

// "1-3,5" from sorted 1-based numbers.
std::string numberRanges(const std::vector<int>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size();) {
    // j runs to the end of the consecutive stretch that begins at i. For 1,2,3,5 the first pass
    // stops at 3 and writes "1-3", the second writes ",5". The input must be sorted; a repeated
    // number would end the stretch and be written twice.
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!out.empty()) out += ',';
    out += std::to_string(numbers[i]);
    // A stretch of two is written as a list, so 2 and 3 give "2,3"; the dash starts at three
    // numbers.
    if (j > i) out += (j == i + 1 ? "," : "-") + std::to_string(numbers[j]);
    i = j + 1;
  }
  return out;
}

// The boxes the cells lie in: "in box 2" or "across boxes 2-3".
std::string boxesOf(const std::vector<std::uint8_t>& cells) {
  std::vector<UnitRef> boxes;
  for (std::uint8_t cell : cells) {
    const UnitRef box{UnitKind::Box, static_cast<std::int8_t>(ReadingBoxes::boxOf(cell / kSide, cell % kSide))};
    // unitRanges sorts but keeps duplicates, so each box goes in once here; the count also decides
    // between "in" and "across".
    if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
  }
  return (boxes.size() == 1 ? "in " : "across ") + unitRanges(boxes);
}

std::string cageWords(const DeductionRecord& step, const Puzzle& puzzle) {
  std::vector<std::uint8_t> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (step.cage != 0 && puzzle.cageMap.cells()[static_cast<std::size_t>(cell)] == step.cage)
      cells.push_back(static_cast<std::uint8_t>(cell));
  // Reached when the step has no cage (number 0) or the map holds no cell of it; the step's own
  // cells then tell the boxes.
  if (cells.empty()) cells = step.cells;
  return "the cage of " + std::to_string(puzzle.cageSums[step.cage]) + " " + boxesOf(cells);
}

std::string_view subsetWord(int size) { return size == 2 ? "pair" : size == 3 ? "triple" : "quad"; }

// What to look at for a technique of the killer tier, before where: "Look at the ways to fill" the cage...
std::string tierWords(Technique technique) {
  switch (technique) {
    case Technique::CagePermutations: return "Look at the ways to fill";
    case Technique::CageSplit: return "Look at how the rule of 45 splits";
    case Technique::MinMax: return "Look at the smallest and largest sums";
    case Technique::InnieOutieDifference: return "Look at the difference of innies and outies";
    case Technique::Wide45: return "Look at the rule of 45 over several houses";
    case Technique::CageComparison: return "Look at the combinations that cages sharing houses leave each other";
    case Technique::KillerSubset: return "Look for a killer subset";
    case Technique::CommonPeer: return "Look for the cells that see every place of a digit a group must hold";
    case Technique::Leftovers: return "Look at the leftovers of the rule of 45";
    case Technique::Parity: return "Look at the odd and even digits";
    case Technique::OverlappingSums: return "Look at two sums that share cells";
    case Technique::Chains: return "Look for a chain";
    case Technique::Forcing: return "Look for a digit that leads to a contradiction";
    default: break;
  }
  // A technique without a phrase above gets its name with blanks for the hyphens, so one added
  // later still yields a sentence.
  std::string words(techniqueName(technique));
  std::replace(words.begin(), words.end(), '-', ' ');
  return "Look for " + words;
}

// Where a tier deduction lies, from the first of its fields that says: a unit, a cage, the group's units, the
// boxes of its cells.
std::string placeOf(const DeductionRecord& step, const Puzzle& puzzle) {
  if (step.unit.kind != UnitKind::None) return "in " + unitName(step.unit);
  // The phrases of these two run straight into the cage, as in "the ways to fill the cage of 15 in
  // box 2", so "in" is left out for them.
  const bool aboutTheCage = step.technique == Technique::CagePermutations || step.technique == Technique::CageSplit;
  if (step.cage != 0) return (aboutTheCage ? "" : "in ") + cageWords(step, puzzle);
  if (!step.groupUnits.empty()) return "of " + unitRanges(step.groupUnits);
  if (!step.cells.empty()) return boxesOf(step.cells);
  return "on the board";
}

}  // namespace

// Groups by kind in the fixed order rows, columns, boxes, whatever the input order, and sorts
// within a kind because numberRanges needs it. Box index 5 and row index 3 give "row 4 and box 6".
// An empty list, or one holding nothing but None units, gives an empty string.
std::string unitRanges(const std::vector<UnitRef>& units) {
  std::string out;
  for (UnitKind kind : {UnitKind::Row, UnitKind::Column, UnitKind::Box}) {
    std::vector<int> numbers;
    for (UnitRef unit : units)
      if (unit.kind == kind) numbers.push_back(unit.index + 1);
    if (numbers.empty()) continue;
    std::sort(numbers.begin(), numbers.end());
    if (!out.empty()) out += " and ";
    out += std::string(kindWord(kind, numbers.size() > 1)) + " " + numberRanges(numbers);
  }
  return out;
}

// Taken by value because the sort reorders the list; the caller's order is left as it was.
std::string cellNames(std::vector<std::uint8_t> cells) {
  sortReadingOrder(cells);
  std::string out;
  for (std::uint8_t cell : cells) out += (out.empty() ? "" : " ") + Cell::fromIndex(cell).name();
  return out;
}

// Walks from 1 to 9, so the digits come out ascending; an empty mask gives an empty string.
std::string digitNames(DigitMask digits) {
  std::string out;
  for (int d = 1; d <= 9; ++d)
    if ((digits & digitBit(d)) != 0) out += (out.empty() ? "" : ",") + std::to_string(d);
  return out;
}

std::string whereToLook(const DeductionRecord& step, const Puzzle& puzzle) {
  switch (step.technique) {
    case Technique::HiddenSingle: return "Look for a hidden single in " + unitName(step.unit) + ".";
    case Technique::NakedSingle: return "Look for a naked single " + boxesOf(step.cells) + ".";
    case Technique::Cage: return "Look at the combinations of " + cageWords(step, puzzle) + ".";
    case Technique::CageConfinement: return "Look at " + cageWords(step, puzzle) + " and " + unitName(step.unit) + ".";
    case Technique::InnieOutie:
      return std::string("Look at the ") + (step.outie ? "outies" : "innies") + " of " + unitRanges(step.groupUnits) +
             ".";
    case Technique::Pointing: return "Look for a digit of " + unitName(step.unit) + " that points along one line.";
    case Technique::Claiming: return "Look for a digit of " + unitName(step.unit) + " confined to one box.";
    case Technique::NakedSubset:
    case Technique::HiddenSubset:
      return std::string("Look for a ") + (step.technique == Technique::NakedSubset ? "naked " : "hidden ") +
             std::string(subsetWord(step.size)) + " in " + unitName(step.unit) + ".";
    case Technique::XWing: return "Look for an X-wing in " + unitRanges(step.base) + ".";
    case Technique::Swordfish: return "Look for a swordfish in " + unitRanges(step.base) + ".";
    case Technique::Jellyfish: return "Look for a jellyfish in " + unitRanges(step.base) + ".";
    default: break;
  }
  // tierWords supplies the phrase and placeOf the place with its own preposition, so a new phrase
  // has to read well before "in", "of", "across" and "on".
  return tierWords(step.technique) + " " + placeOf(step, puzzle) + ".";
}

std::string whatItUses(const DeductionRecord& step) {
  std::vector<std::uint8_t> cells = step.cells;
  // A record can carry a placement without listing cells or digits; the placed cell and digit then
  // stand in for them. With neither, the sentence speaks of the board and leaves the digits out.
  if (cells.empty() && step.placed) cells.push_back(step.placed->cell);
  DigitMask digits = step.digits;
  if (digits == 0 && step.placed) digits = digitBit(step.placed->digit);
  std::string out = "It uses " + (cells.empty() ? std::string("the board") : cellNames(cells));
  if (digits != 0)
    out += std::string(std::has_single_bit(digits) ? " and the digit " : " and the digits ") + digitNames(digits);
  return out + ".";
}

std::string wholeStep(const DeductionRecord& step) {
  std::string out = "The step: " + deductionText(step) + ".";
  if (step.placed)
    out +=
        " It places " + std::to_string(step.placed->digit) + " in " + Cell::fromIndex(step.placed->cell).name() + ".";
  // Counts candidates, not cells: one cell losing 1 and 2 and another losing 4 make 3.
  int removed = 0;
  for (const CellDigits& entry : step.removed) removed += std::popcount(static_cast<unsigned>(entry.digits));
  // A placement without removals skips this sentence, while a step that places nothing gets it
  // even when the count is 0.
  if (!step.placed || removed > 0)
    out += " It removes " + std::to_string(removed) + (removed == 1 ? " candidate." : " candidates.");
  return out;
}

}  // namespace ks
