#pragma once
// The sample strings of the formats tests by name, and small helpers to read them into puzzles.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "formats/ImportRules.h"
#include "formats/PuzzleImport.h"
#include "formats/SampleTable.h"
#include "io/PuzzleLoader.h"

namespace ks::test {

// Sample name -> its string.
inline const std::map<std::string, std::string>& formatSamples() {
  static const std::map<std::string, std::string> samples = [] {
    std::map<std::string, std::string> out;
    for (const FormatSampleRow& row : formatSampleRows()) out[row.name] = row.text;
    return out;
  }();
  return samples;
}

inline std::string formatSample(const std::string& name) {
  const auto found = formatSamples().find(name);
  EXPECT_NE(found, formatSamples().end()) << "no sample " << name;
  return found == formatSamples().end() ? std::string() : found->second;
}

// A PuzzleFile text read by the program's loader, renumbered as an import numbers cages.
inline Puzzle puzzleFileText(std::string_view text) {
  const LoadResult loaded = parsePuzzle(text);
  EXPECT_FALSE(!loaded.ok()) << text;
  return !loaded.ok() ? Puzzle{} : canonicalPuzzle(loaded.value());
}

// The text imported by detection; a refusal fails the test and gives an empty puzzle.
inline ImportedPuzzle imported(std::string_view text, std::optional<FormatId> format = std::nullopt) {
  ImportResult result = importPuzzleText(text, format);
  if (!result.ok()) {
    ADD_FAILURE() << "refused: " << result.error();
    return {};
  }
  return result.value();
}

inline std::string refusal(std::string_view text, std::optional<FormatId> format = std::nullopt) {
  ImportResult result = importPuzzleText(text, format);
  EXPECT_FALSE(result.ok()) << "imported, expected a refusal: " << text.substr(0, 80);
  return result.ok() ? std::string() : result.error();
}

inline int cellsInNoCage(const Puzzle& puzzle) {
  int count = 0;
  for (std::uint8_t cage : puzzle.cageMap.cells()) count += cage == 0 ? 1 : 0;
  return count;
}

inline int sumOfSums(const Puzzle& puzzle) {
  int total = 0;
  for (int c = 1; c <= puzzle.cageCount; ++c) total += puzzle.cageSums[static_cast<std::size_t>(c)];
  return total;
}

}  // namespace ks::test
