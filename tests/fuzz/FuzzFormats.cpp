// The input bytes are a pasted puzzle text in any exchange format. It goes through the detection, every
// reader and the import rules, and what an import promises is checked; the import of the detected format is
// then written in every format and each text read back, which must give the same puzzle or a refusal of the
// writer. The lz-string coder must give back what it decompressed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Puzzle.h"
#include "formats/FormatTable.h"
#include "formats/ImportRules.h"
#include "formats/LzString.h"
#include "formats/PuzzleImport.h"
#include "fuzz/FuzzTarget.h"

namespace {

using ks::fuzz::require;

void checkImported(const ks::Puzzle& puzzle) {
  require(puzzle == ks::canonicalPuzzle(puzzle), "an import is not numbered in reading order");
  std::array<int, ks::kMaxCage + 1> cells{};
  for (std::uint8_t cage : puzzle.cageMap.cells()) ++cells[cage];
  for (int c = 1; c <= ks::kMaxCage; ++c) {
    const auto at = static_cast<std::size_t>(c);
    if (c > puzzle.cageCount) {
      require(cells[at] == 0 && puzzle.cageSums[at] == 0, "a cage beyond cageCount");
      continue;
    }
    require(cells[at] >= 1 && cells[at] <= ks::kMaxCageCells, "an imported cage is empty or too large");
    require(puzzle.cageSums[at] >= 1 && puzzle.cageSums[at] <= ks::kMaxImportSum, "an imported sum out of range");
  }
}

// A broken expectation about the text one format wrote, named after the format.
void requireOf(const ks::FormatInfo& format, bool ok, const char* what) {
  if (!ok) throw ks::fuzz::BrokenExpectation(std::string(what) + " (" + std::string(format.name) + ")");
}

// Every writer's text reads back, by detection, as the same puzzle.
void checkWritersRoundTrip(const ks::Puzzle& puzzle) {
  for (const ks::FormatInfo& format : ks::formatTable()) {
    const ks::WriteResult written = format.write(puzzle);
    if (!written.ok()) continue;
    const std::string* text = &written.value();
    requireOf(format, ks::detectFormat(*text) == format.id, "a written text is detected as another format");
    const ks::ImportResult back = ks::importPuzzleText(*text);
    const ks::ImportedPuzzle* imported = (back.ok() ? &back.value() : nullptr);
    requireOf(format, imported != nullptr, "a written text does not read back");
    // The PuzzleFile keeps the cage numbers as they stand; every other format numbers them in reading order.
    const ks::Puzzle expected = format.id == ks::FormatId::PuzzleFile ? puzzle : ks::canonicalPuzzle(puzzle);
    requireOf(format, imported->puzzle == expected, "a written text reads back as another puzzle");
  }
}

}  // namespace

KS_FUZZ_TARGET("formats") {
  if (const std::optional<std::string> unpacked = ks::lzDecompressFromBase64(input))
    require(ks::lzDecompressFromBase64(ks::lzCompressToBase64(*unpacked)) == unpacked, "lz-string does not round-trip");
  const ks::FormatId detected = ks::detectFormat(input);
  for (const ks::FormatInfo& format : ks::formatTable()) {
    const ks::ImportResult result = ks::importPuzzleText(input, format.id);
    const ks::ImportedPuzzle* imported = (result.ok() ? &result.value() : nullptr);
    if (imported == nullptr) continue;
    // A PuzzleFile comes as the loader reads it (the loader target checks that); every other import obeys the
    // import rules.
    if (format.id != ks::FormatId::PuzzleFile) checkImported(imported->puzzle);
    // Writing is costly (the f-puzzles writer compresses); once, for the format the program would pick.
    if (format.id == detected) checkWritersRoundTrip(imported->puzzle);
  }
}
