/*
 * Turns a SolveExplanation into lines of text. explanationText writes the heading, sends the
 * records that the query lets through to recordText, and ends with summaryText. recordText puts
 * the pass number before deductionText, which joins the pattern (patternText) with the removed
 * candidates (changes). The contradiction line calls recordText as well, so a record reads the
 * same there as in the list. No state is kept between calls.
 */
#include "explain/ExplanationText.h"

#include <bit>

#include "core/Cell.h"
#include "core/DigitText.h"

namespace ks {

namespace {

std::string cellList(const std::vector<std::uint8_t>& cells) {
  std::string out;
  for (const std::string& name : cellNamesInReadingOrder(cells)) {
    if (!out.empty()) out += ' ';
    out += name;
  }
  return out;
}

std::string cellName(int cell) { return Cell::fromIndex(cell).name(); }

// "columns 2,8" from lines of one kind.
std::string lineList(const std::vector<UnitRef>& lines) {
  // The kind is cut from the first line's name at its blank, so unitName must give a kind, a blank
  // and a number. Column indexes 1 and 7 give "columns 2,8", as indexes count from 0.
  if (lines.empty()) return {};
  std::string out = unitName(lines.front());
  out.resize(out.find(' '));
  if (lines.size() > 1) out += out == "box" ? "es" : "s";
  out += ' ';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(lines[i].index + 1);
  }
  return out;
}

std::string combinationList(const std::vector<DigitMask>& combinations) {
  // One combination reads "only 1+2", several read "1+5 or 2+4"; an empty list gets words of its
  // own, so the text after the colon is not blank.
  if (combinations.empty()) return "no combination";
  std::string out = combinations.size() == 1 ? "only " : "";
  for (std::size_t i = 0; i < combinations.size(); ++i) {
    if (i > 0) out += " or ";
    out += digitText(combinations[i], "+");
  }
  return out;
}

// Sizes other than 2 and 3 read as a quad, so the caller has to pass 2 to 4.
std::string_view subsetSizeName(int size) { return size == 2 ? "pair" : size == 3 ? "triple" : "quad"; }

std::string number(int value) { return std::to_string(value); }

// Joins the parts into one string (appending keeps clear of a false warning of GCC 12 about operator+).
template <typename... Parts>
std::string concat(const Parts&... parts) {
  // The fold appends in argument order. Each part must be something std::string::append takes by
  // itself, which is why integers go through number() first.
  std::string out;
  (out.append(parts), ...);
  return out;
}

// Lists removals only, as in "r4c1 -37  r4c9 -3"; a placement is worded by placedText inside the
// pattern.
std::string changes(const DeductionRecord& record) {
  std::string out;
  for (const CellDigits& entry : record.removed) {
    if (!out.empty()) out += "  ";
    out.append(concat(cellName(entry.cell), " -", digitText(entry.digits)));
  }
  return out;
}

// Reads record.placed without a test, so the record must hold a placement; patternText calls this
// for naked and hidden singles.
std::string placedText(const DeductionRecord& record) {
  return concat(cellName(record.placed->cell), " = ", number(record.placed->digit));
}

// A killer tier record: its name, the cage or group it worked on, and what it found.
std::string tierText(const DeductionRecord& r, const std::string& cells) {
  // A zero cage or sum and an empty detail leave their part out. The sum stands inside the
  // brackets of the cells, so a record without cells shows no sum either.
  std::string out(techniqueName(r.technique));
  if (r.cage != 0) out.append(concat(" cage ", number(r.cage)));
  if (!cells.empty()) {
    out.append(concat(" (", cells));
    if (r.sum != 0) out.append(concat(", sum ", number(r.sum)));
    out += ')';
  }
  if (!r.detail.empty()) out.append(concat(": ", r.detail));
  return out;
}

// What the record looked at and found, without the pass and the changes.
std::string patternText(const DeductionRecord& r) {
  const std::string digits = digitText(r.digits, ",");
  const std::string cells = cellList(r.cells);
  switch (r.technique) {
    case Technique::Cage:
      return concat("cage ", number(r.cage), " (", cells, ", sum ", number(r.sum),
                    "): ", combinationList(r.combinations));
    case Technique::CageConfinement:
      return concat("cage ", number(r.cage), " must hold ", digits, " in ", unitName(r.unit), " (", cells, ")");
    case Technique::InnieOutie:
      return concat(r.outie ? "outies of " : "innies of ", lineList(r.groupUnits), " (", cells, ", sum ", number(r.sum),
                    "): ", combinationList(r.combinations));
    case Technique::NakedSingle: return concat("naked single ", placedText(r));
    case Technique::HiddenSingle:
      return concat("hidden single ", digits, " in ", unitName(r.unit), ": ", placedText(r));
    case Technique::Pointing:
      return concat("pointing ", digits, " in ", unitName(r.unit), " (", cells, ") along ", unitName(r.target));
    case Technique::Claiming:
      return concat("claiming ", digits, " in ", unitName(r.unit), " (", cells, ") inside ", unitName(r.target));
    case Technique::NakedSubset:
    case Technique::HiddenSubset:
      return concat(r.technique == Technique::NakedSubset ? "naked " : "hidden ", subsetSizeName(r.size), " ", digits,
                    " in ", unitName(r.unit), " (", cells, ")");
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
      return concat(techniqueName(r.technique), " ", digits, " in ", lineList(r.base), " over ", lineList(r.cover),
                    " (", cells, ")");
    // Techniques without a case above are worded here from whichever fields they filled in.
    default: return tierText(r, cells);
  }
  return {};
}

std::string contradictionText(const SolveExplanation& explanation) {
  const Contradiction& c = *explanation.contradiction;
  // A cell of 0 or more means that cell ran out of digits; a negative one means the digit ran out
  // of places in the unit.
  std::string out =
      c.cell >= 0 ? concat("  contradiction: ", cellName(c.cell), " has no digit left")
                  : concat("  contradiction: digit ", number(c.digit), " has no place left in ", unitName(c.unit));
  if (explanation.lastRecord)
    out.append(concat("; the last went in: ", recordText(explanation.records[*explanation.lastRecord])));
  else
    out.append("; the givens left none");
  out += '\n';
  if (explanation.unlisted > 0)
    out.append(concat("  ", number(static_cast<int>(explanation.unlisted)),
                      " later deductions not listed: they reason on a board without solution\n"));
  return out;
}

std::string summaryText(const SolveExplanation& e) {
  std::string out =
      concat("solve ", number(e.solve), ": ", number(e.candidates), " candidates left, ", number(e.placed),
             " digits placed, ", number(e.passes), e.passes == 1 ? " pass\n" : " passes\n");
  // explainSolve counts the totals before it cuts the records at a contradiction, so these figures
  // can exceed what the listed records add up to.
  for (int t = 0; t < kTechniqueCount; ++t) {
    const TechniqueTotals& totals = e.totals[static_cast<std::size_t>(t)];
    if (totals.removed == 0 && totals.placed == 0) continue;
    out.append(concat("  ", techniqueName(static_cast<Technique>(t)), ": ", number(totals.removed), " removed"));
    if (totals.placed != 0) out.append(concat(", ", number(totals.placed), " placed"));
    out += '\n';
  }
  if (e.contradiction) out += contradictionText(e);
  return out;
}

}  // namespace

std::string deductionText(const DeductionRecord& record) {
  std::string out = patternText(record);
  const std::string removed = changes(record);
  // A record that only placed a digit has no removals and ends with its pattern, without a
  // trailing colon.
  if (!removed.empty()) out.append(concat(": ", removed));
  return out;
}

std::string recordText(const DeductionRecord& record) {
  return concat("pass ", number(record.pass), "  ", deductionText(record));
}

std::string explanationText(const SolveExplanation& explanation, const std::optional<CellQuery>& why) {
  std::string out = concat("solve ", number(explanation.solve));
  if (why) {
    out.append(concat(", records that changed ", cellName(why->cell)));
    // Digit 0 asks about the whole cell; with digit 3 the heading ends in "r4c1:3".
    if (why->digit != 0) out.append(concat(":", number(why->digit)));
  }
  out += '\n';
  // The query filters this list only; the summary below still covers the whole solve.
  for (const DeductionRecord& record : explanation.records)
    if (!why || recordTouches(record, *why)) out.append(concat(recordText(record), "\n"));
  return out + summaryText(explanation);
}

}  // namespace ks
