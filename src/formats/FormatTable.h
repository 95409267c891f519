#pragma once
// Every exchange format in one table: its name on the command line, an example line for `formats`, its reader
// and its writer; and the detection that picks a format by content.
//
// A reader gives the puzzle the program plays. The PuzzleFile's goes straight from its parser to the Puzzle,
// without the model and its import rules, so that a file that is none of the other formats is read exactly as
// the program's loader reads it (any cage numbers and sums, no length bound, a byte-order mark left in place).

#include <optional>
#include <span>
#include <string_view>

#include "core/Puzzle.h"
#include "formats/ImportRules.h"
#include "formats/PuzzleModel.h"

namespace ks {

enum class FormatId { PuzzleFile, Cages, Solo, Arrow, Ps, FPuzzles, SudokuWiki, Iss };

// Texts longer than this are refused before any reader sees them; no puzzle comes near it.
inline constexpr std::size_t kMaxFormatTextBytes = std::size_t{1} << 20;

struct FormatInfo {
  FormatId id;
  std::string_view name;
  std::string_view example;
  ImportResult (*read)(std::string_view text);
  WriteResult (*write)(const Puzzle& puzzle);
};

std::span<const FormatInfo> formatTable();
const FormatInfo& formatInfo(FormatId id);
const FormatInfo* findFormat(std::string_view name);

// The format whose look the text has, in a fixed order from the most particular look to the least; the
// PuzzleFile when it has none of them. A byte-order mark in front is skipped, here and by every reader but the
// PuzzleFile's.
FormatId detectFormat(std::string_view text);

// The reader of the format; every reader but the PuzzleFile's refuses a text over the length bound first.
ImportResult readFormat(FormatId id, std::string_view text);

}  // namespace ks
