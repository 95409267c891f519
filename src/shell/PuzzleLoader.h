#pragma once
// Loading a puzzle file into the solver state: the cage grid (nine lines), then one sum line per cage.
//
// A grid line gives column c (0..8) the first two of its last 18 - 2c characters (the whole line when it is
// shorter): in an 18-character line the pair 2c + 1, 2c + 2 counted from 1. Characters in front of the last 18
// are ignored and blanks at the end of a line count, so they shift every pair. cageCount is the largest cage
// number, and exactly that many sum lines follow; anything behind them is ignored.
//
// The file is invalid (InvalidFile) when it ends before all those lines were read, when a number does not fit
// 16 bits (signed), when a cage number is negative, when a cage has more than 10 cells, when reading it fails
// half way, and when it is larger than 1 MiB (no puzzle comes near that; the limit keeps a wrong file from
// being read whole into memory). A cage number that no cell carries is accepted, and so is any sum.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/Puzzle.h"

namespace ks {

enum class LoadFailure { MissingFile, BadFileName, InvalidFile };

inline constexpr long kMaxPuzzleFileBytes = 1L << 20;

// The puzzle, or why the file cannot be one.
using LoadResult = std::variant<Puzzle, LoadFailure>;

// The puzzle that the file content describes (all sums above cageCount 0).
LoadResult parsePuzzle(std::string_view content);

// Opens and reads the named file, then parses it as above. A missing file is MissingFile; every other failure
// to open, and a name that is a directory or anything else but a regular file (a device or a fifo could block
// the read), is BadFileName.
LoadResult loadPuzzle(const std::string& fileName);

std::optional<LoadFailure> failureOf(const LoadResult& result);

// The reading half of loadPuzzle: the whole content of the named file, or the failure loadPuzzle gives for it
// (the same checks of name, type and size).
std::optional<LoadFailure> readPuzzleFile(const std::string& fileName, std::string& content);

}  // namespace ks
