#pragma once
// A puzzle named on the command line of a sub-command (or the interactive program): read, recognised and
// turned into a Puzzle, or the one-line reason it cannot be.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "core/Result.h"
#include "io/PuzzleLoader.h"

namespace ks {

// The file (standard input for "-") in any format, recognised by its content, or why it is no puzzle in the
// program's own words ("I can't find a file called x.txt"). What the import warns about (a cage without a
// sum) goes to standard error, one line each.
Result<Puzzle> readPuzzleArgument(const std::string& path);

// The same, with the warnings handed back instead of written.
Result<Puzzle> readPuzzleArgument(const std::string& path, std::vector<std::string>& warnings);

// The content of the file (standard input for "-"), or why it cannot be read, in words.
Result<std::string> readPuzzleText(const std::string& path);

// A text already read (what check read from standard input, say) to its puzzle; warnings handed back.
Result<Puzzle> puzzleOfText(std::string_view text, std::vector<std::string>& warnings);

// The PUZZLE of the interactive program, before any window opens. A file in another exchange format is
// imported: its puzzle is handed back, or the refusal is written to standard error and the result is false.
// A PuzzleFile, and a file that cannot be read, is left to the program to load as ever (imported stays empty).
bool importProgramPuzzle(const std::string& path, std::optional<Puzzle>& imported);

// Writes each warning about the puzzle at `path` to standard error as "killer-sudoku: PATH: warning: ...".
void writeWarnings(const std::string& path, const std::vector<std::string>& warnings);

}  // namespace ks
