#pragma once
// Every exchange format in one table: its name on the command line, an example line for `formats`, its reader
// and its writer; and the detection that picks a format by content.
//
// The PuzzleFile has no reader here: formats/PuzzleFileReader.h is its one reader, and it gives a Puzzle, not
// a model, so that a file that is none of the other formats is read exactly as it always was.

#include <optional>
#include <span>
#include <string_view>

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

enum class FormatId { PuzzleFile, Cages, Solo, Arrow, Ps, FPuzzles, SudokuWiki, Iss };

// Texts longer than this are refused before any reader sees them; no puzzle comes near it.
inline constexpr std::size_t kMaxFormatTextBytes = std::size_t{1} << 20;

struct FormatInfo {
  FormatId id;
  std::string_view name;
  std::string_view example;
  ReadResult (*read)(std::string_view text);  // nothing for the PuzzleFile (see above)
  WriteResult (*write)(const Puzzle& puzzle);
};

std::span<const FormatInfo> formatTable();
const FormatInfo& formatInfo(FormatId id);
const FormatInfo* findFormat(std::string_view name);

// The format whose look the text has, in a fixed order from the most particular look to the least; the
// PuzzleFile when it has none of them. A byte-order mark in front is skipped, here and by readFormat (the
// PuzzleFile's loader ignores it anyway: it stands in front of the last 18 characters of the first line).
FormatId detectFormat(std::string_view text);

// The reader of the format; a text over the length bound is refused first.
ReadResult readFormat(FormatId id, std::string_view text);

}  // namespace ks
