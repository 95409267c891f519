#pragma once
// The way a fuzz input of the formats is taken, shared by the fuzz target and the replay test: detect the
// format, run every reader on the text, import what reads, and check what an imported puzzle promises; then
// write it in every format and read each text back, which must give the same puzzle or a refusal of the
// writer. The lz-string coder must give back what it decompressed. A broken expectation throws.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Puzzle.h"
#include "formats/FormatTable.h"
#include "formats/ImportRules.h"
#include "formats/LzString.h"
#include "shell/PuzzleImport.h"

namespace ks::fuzz {

struct BrokenFormatExpectation : std::logic_error {
  using std::logic_error::logic_error;
};

inline void expect(bool ok, const std::string& what) {
  if (!ok) throw BrokenFormatExpectation(what);
}

inline void checkImported(const Puzzle& puzzle) {
  expect(puzzle == canonicalPuzzle(puzzle), "an import is not numbered in reading order");
  std::array<int, kMaxCage + 1> cells{};
  for (std::uint8_t cage : puzzle.cageMap.cells()) ++cells[cage];
  for (int c = 1; c <= kMaxCage; ++c) {
    const auto at = static_cast<std::size_t>(c);
    if (c > puzzle.cageCount) {
      expect(cells[at] == 0 && puzzle.cageSums[at] == 0, "a cage beyond cageCount");
      continue;
    }
    expect(cells[at] >= 1 && cells[at] <= kMaxCageCells, "an imported cage is empty or too large");
    expect(puzzle.cageSums[at] >= 1 && puzzle.cageSums[at] <= kMaxImportSum, "an imported sum out of range");
  }
}

// Every writer's text reads back, by detection, as the same puzzle.
inline void checkWritersRoundTrip(const Puzzle& puzzle) {
  for (const FormatInfo& format : formatTable()) {
    const WriteResult written = format.write(puzzle);
    const std::string* text = std::get_if<std::string>(&written);
    if (text == nullptr) continue;
    const std::string as = " (" + std::string(format.name) + ")";
    expect(detectFormat(*text) == format.id, "a written text is detected as another format" + as);
    const ImportResult back = importPuzzleText(*text);
    const ImportedPuzzle* imported = std::get_if<ImportedPuzzle>(&back);
    expect(imported != nullptr, "a written text does not read back" + as);
    // The PuzzleFile keeps the cage numbers as they stand; every other format numbers them in reading order.
    const Puzzle expected = format.id == FormatId::PuzzleFile ? puzzle : canonicalPuzzle(puzzle);
    expect(imported->puzzle == expected, "a written text reads back as another puzzle" + as);
  }
}

inline void takeFormatsInput(std::string_view text) {
  if (const std::optional<std::string> unpacked = lzDecompressFromBase64(text))
    expect(lzDecompressFromBase64(lzCompressToBase64(*unpacked)) == unpacked, "lz-string does not round-trip");
  const FormatId detected = detectFormat(text);
  for (const FormatInfo& format : formatTable()) {
    const ImportResult result = importPuzzleText(text, format.id);
    const ImportedPuzzle* imported = std::get_if<ImportedPuzzle>(&result);
    if (imported == nullptr) continue;
    // A PuzzleFile comes as the loader reads it (its own fuzz target checks that); every other import obeys
    // the import rules.
    if (format.id != FormatId::PuzzleFile) checkImported(imported->puzzle);
    // Writing is costly (the f-puzzles writer compresses); once, for the format the program would pick.
    if (format.id == detected) checkWritersRoundTrip(imported->puzzle);
  }
}

}  // namespace ks::fuzz
