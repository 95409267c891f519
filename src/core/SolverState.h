#pragma once
// The solver's words, used the same way in every file:
//
//   cell    One of the 81 squares, addressed (column, row), both 0..8; column 0 at the left, row 0 at the top.
//           Every table takes the column first. In a puzzle file the line is the row.
//   unit    Nine cells that must hold each digit 1..9 once: a column, a row or a 3 x 3 box.
//   box     A 3 x 3 block; cells share a box when column / 3 and row / 3 agree. Techniques walk the boxes in
//           different orders; core/BoxWalks.h names and draws each walk.
//   segment The three columns of a box, or the three box-rows of a column (box/line interactions).
//   group   Cells whose digits differ and add up to a known sum: a cage, or an innie/outie group.
//   orientation  The board as stored, or turned a quarter turn clockwise (turnBoard). Column techniques reach
//           the rows by running again on the turned board; between passes the board is always as stored.

#include <array>
#include <cstdint>

#include "core/Board.h"
#include "core/DerivedTables.h"
#include "core/Puzzle.h"
#include "core/SettledUnits.h"
#include "core/TechniqueSwitches.h"

namespace ks {

// Techniques of the killer tier by bit, bit 0 its first (Technique::CagePermutations) and forcing the last: a
// solve with the tier leaves out those whose bits are set.
using TierMask = std::uint16_t;

struct SolverState {
  // The puzzle as loaded (setPuzzle); only the quarter turn moves CageMap entries, and it always puts them back.
  CageMap cageMap;
  CageSums cageSums{};
  int cageCount = 0;
  Givens givens{};  // placed by every solve before its first pass

  // The working state of a solve.
  CandidateCube cube;
  int candidateTotal = kFullTotal;
  bool fatal = false;
  int quarterTurns = 0;  // how far turnBoard has turned the board from its stored orientation, 0..3

  TechniqueSwitches switches;
  TierMask tierLeftOut = 0;  // none: the tier as a whole, as every solve of the program uses it

  // Derived tables of the deductions; fixed size so that a solve never allocates.
  DerivedTables derived;  // of the puzzle that setPuzzle gave
  SettledSweeps settled;  // units on which a sweep found nothing, by content: valid whatever the board holds
};

// Makes the puzzle the state's puzzle and works out its derived tables; candidates and switches stay.
void setPuzzle(SolverState& state, const Puzzle& puzzle);

// The puzzle the state holds (board as stored).
Puzzle puzzleOf(const SolverState& state);

// Opens every digit in every cell and clears every placed digit; candidateTotal = 729.
void resetCandidates(SolverState& state);

// Sum of the open flags of all cells.
int countCandidates(const SolverState& state);

}  // namespace ks
