/*
 * Turns the values of a check report into text: a fixed word for each verdict, level and kind, and
 * strings for cell names, counts and solution digits. The word functions return views of string
 * literals, so a caller may keep the result without owning anything. gridRow writes one row, and
 * readingOrder joins the rows from row 0 on.
 */
#include "tools/check/CheckWords.h"

#include "core/Cell.h"

namespace ks {

std::string_view verdictWord(CheckVerdict verdict) {
  switch (verdict) {
    case CheckVerdict::Unique: return "unique";
    case CheckVerdict::None: return "none";
    case CheckVerdict::Multiple: return "multiple";
    case CheckVerdict::GaveUp: return "gave-up";
    case CheckVerdict::LoadError: return "load-error";
  }
  // Reached for a value that the switch has no case for; without it the function would run off its
  // end with no result.
  return "load-error";
}

std::string_view levelWord(ProblemLevel level) {
  switch (level) {
    case ProblemLevel::Error: return "error";
    case ProblemLevel::Warning: return "warning";
    case ProblemLevel::Note: return "note";
  }
  return "error";
}

std::string_view kindWord(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::LoadError: return "load-error";
    case ProblemKind::CellsInNoCage: return "cells-in-no-cage";
    case ProblemKind::NotConnected: return "not-connected";
    case ProblemKind::TooManyCells: return "too-many-cells";
    case ProblemKind::ImpossibleSum: return "impossible-sum";
    case ProblemKind::CageNumberWithoutCell: return "cage-number-without-cell";
    case ProblemKind::TotalNot405: return "total-not-405";
    case ProblemKind::LeadingBlank: return "leading-blank";
    case ProblemKind::Import: return "import";
  }
  return "load-error";
}

std::string cellList(const std::vector<int>& cells) {
  std::string text;
  for (int cell : cells) {
    // The space goes before each name but the first, so an empty list gives an empty text.
    if (!text.empty()) text += ' ';
    text += Cell::fromIndex(cell).name();
  }
  return text;
}

std::string plural(std::size_t count, const std::string& word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string gridRow(const SolvedGrid& grid, int row) {
  std::string text;
  // Adding '0' turns a digit into its character, 7 into '7', which holds for 0 to 9 alone.
  for (int column = 0; column < kSide; ++column) text += static_cast<char>('0' + grid[cellIndex(column, row)]);
  return text;
}

std::string readingOrder(const SolvedGrid& grid) {
  std::string text;
  for (int row = 0; row < kSide; ++row) text += gridRow(grid, row);
  return text;
}

}  // namespace ks
