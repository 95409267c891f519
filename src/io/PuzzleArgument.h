#pragma once
// A puzzle named on the command line of a sub-command (or the interactive program): read, recognised and
// turned into a Puzzle, or the one-line reason it cannot be.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Puzzle.h"
#include "io/PuzzleLoader.h"

namespace ks {

struct PuzzleArgumentError {
  std::string message;  // in the program's own words, e.g. "I can't find a file called x.txt"
};

using PuzzleArgumentResult = std::variant<Puzzle, PuzzleArgumentError>;

// The file (standard input for "-") in any format, recognised by its content. What the import warns about
// (a cage without a sum) goes to standard error, one line each.
PuzzleArgumentResult readPuzzleArgument(const std::string& path);

// The same, with the warnings handed back instead of written.
PuzzleArgumentResult readPuzzleArgument(const std::string& path, std::vector<std::string>& warnings);

// The content of the file (standard input for "-"), or why it cannot be read, in words.
std::variant<std::string, PuzzleArgumentError> readPuzzleText(const std::string& path);

// A text already read (what check read from standard input, say) to its puzzle; warnings handed back.
PuzzleArgumentResult puzzleOfText(std::string_view text, std::vector<std::string>& warnings);

// The PUZZLE of the interactive program, before any window opens. A file in another exchange format is
// imported: its puzzle is handed back, or the refusal is written to standard error and the result is false.
// A PuzzleFile, and a file that cannot be read, is left to the program to load as ever (imported stays empty).
bool importProgramPuzzle(const std::string& path, std::optional<Puzzle>& imported);

// Writes each warning about the puzzle at `path` to standard error as "killer-sudoku: PATH: warning: ...".
void writeWarnings(const std::string& path, const std::vector<std::string>& warnings);

}  // namespace ks
