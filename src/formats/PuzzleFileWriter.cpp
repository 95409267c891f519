/*
 * Writes a Puzzle without givens as PuzzleFile text; the grid goes first because the reader takes
 * the number of sum lines from its largest cage number.
 */
#include "formats/PuzzleFileWriter.h"

#include <string>

#include "formats/ImportRules.h"

namespace ks {

WriteResult writePuzzleFile(const Puzzle& puzzle) {
  if (std::optional<FormatError> refused = refuseGivens(puzzle, "a PuzzleFile")) return *refused;
  std::string text;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const int cage = puzzle.cageMap.at(column, row);
      // Cage 7 must become 07, since the reader cuts a grid line into pairs.
      text += static_cast<char>('0' + cage / 10);
      text += static_cast<char>('0' + cage % 10);
    }
    text += '\n';
  }
  for (int cage = 1; cage <= puzzle.cageCount; ++cage)
    text += std::to_string(puzzle.cageSums[static_cast<std::size_t>(cage)]) + "\n";
  return text;
}

}  // namespace ks
