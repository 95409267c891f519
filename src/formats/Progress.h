#pragma once
// A user's progress in any of four forms, recognised by content:
//   digit grid        81 characters, a digit 1..9 for a placed cell and 0 or . for an empty one; blanks and
//                     line breaks between them are allowed (the grids other apps copy out).
//   pencil-mark grid  81 tokens separated by blanks, each the digits still possible in its cell in reading
//                     order, one digit meaning placed; the border characters | - + . * and the box lines they
//                     draw are ignored (the grids other assistants print, and writePencilMarkGrid).
//   cube line         the program's own --cube line: 81 cells of 10 characters, the placed digit (0 for none)
//                     then the flags of digits 1..9.
//   f-puzzles         the JSON (or its link): each cell's `value` is placed, given or not; its
//                     `centerPencilMarks` are its notes. `cornerPencilMarks` say where a digit goes within a
//                     box, not what a cell may hold, so they are never read as notes: a cell with corner marks
//                     alone has no notes.
// A cell of a cube line with no flag set, like an empty cell of the other forms, reads as a cell without notes.

#include <optional>
#include <string>
#include <string_view>

#include "core/Puzzle.h"
#include "core/Result.h"
#include "core/UserProgress.h"

namespace ks {

enum class ProgressForm { DigitGrid, PencilMarks, CubeLine, FPuzzles };

std::string_view progressFormName(ProgressForm form);

// The form the text has the look of, or none.
std::optional<ProgressForm> detectProgressForm(std::string_view text);

// The progress, or one line saying what is wrong and where. With a puzzle, an f-puzzles progress must carry that
// same puzzle (its cages and givens); the other forms carry no puzzle.
Result<Progress> readProgress(std::string_view text, const Puzzle* puzzle);

// The pencil-mark grid of a progress: nine lines of nine tokens (a placed digit, else the notes; all nine digits
// for a cell without notes, which the grid cannot leave blank), columns aligned, | between boxes and a rule of -
// and + between bands. Read back, it gives the same progress, except that a cell with one note reads as placed.
std::string writePencilMarkGrid(const Progress& progress);

}  // namespace ks
