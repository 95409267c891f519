#pragma once
// Reading a puzzle file's text into a Puzzle: the cage grid (nine lines), then one sum line per cage.
//
// A grid line gives column c (0..8) the first two of its last 18 - 2c characters (the whole line when it is
// shorter): in an 18-character line the pair 2c + 1, 2c + 2 counted from 1. Characters in front of the last 18
// are ignored and blanks at the end of a line count, so they shift every pair. cageCount is the largest cage
// number, and exactly that many sum lines follow; anything behind them is ignored.
//
// The text is invalid (InvalidFile) when it ends before all those lines were read, when a number does not fit
// 16 bits (signed), when a cage number is negative and when a cage has more than 10 cells. A cage number that
// no cell carries is accepted, and so is any sum. Pure: io/PuzzleLoader.h reads the file.

#include <optional>
#include <string>
#include <string_view>

#include "core/Puzzle.h"
#include "core/Result.h"

namespace ks {

enum class LoadFailure { MissingFile, BadFileName, InvalidFile };

// The puzzle, or why the file cannot be one.
using LoadResult = Result<Puzzle, LoadFailure>;

// The puzzle that the content describes (all sums above cageCount 0).
LoadResult parsePuzzle(std::string_view content);

// The program's message for a loading failure, on one line.
std::string loadFailureMessage(LoadFailure failure, const std::string& name);

}  // namespace ks
