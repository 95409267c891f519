#pragma once
// Loading a puzzle file from the file system: the bytes read with the checks below, then parsed as
// formats/PuzzleFileReader.h describes.
//
// Besides the reader's own refusals the file is invalid (InvalidFile) when reading it fails half way and when
// it is larger than 1 MiB (no puzzle comes near that; the limit keeps a wrong file from being read whole into
// memory).

#include <optional>
#include <string>

#include "core/Puzzle.h"
#include "formats/PuzzleFileReader.h"

namespace ks {

inline constexpr long kMaxPuzzleFileBytes = 1L << 20;

// Opens and reads the named file, then parses it. A missing file is MissingFile; every other failure to open,
// and a name that is a directory or anything else but a regular file (a device or a fifo could block the read),
// is BadFileName.
LoadResult loadPuzzle(const std::string& fileName);

// What the open descriptor gives up to its end: InvalidFile when that is more than `limit` bytes or a read
// fails. The one bounded reader of puzzle text, for files and standard input alike (a stream of many puzzles
// on standard input is allowed more).
std::optional<LoadFailure> readBounded(int fd, std::string& content,
                                       std::size_t limit = static_cast<std::size_t>(kMaxPuzzleFileBytes));

// The reading half of loadPuzzle: the whole content of the named file, or the failure loadPuzzle gives for it
// (the same checks of name, type and size).
std::optional<LoadFailure> readPuzzleFile(const std::string& fileName, std::string& content);

}  // namespace ks
