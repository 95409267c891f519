#include "formats/PuzzleFileReader.h"

#include <algorithm>
#include <array>

#include "formats/PuzzleFields.h"

namespace ks {

namespace {

constexpr int kGridPairSpan = 18;

// The puzzle is built apart from the state so that a failure half way leaves the state untouched.
std::string_view gridPair(std::string_view line, int column) {
  auto tail = static_cast<std::size_t>(kGridPairSpan - 2 * column);
  std::size_t start = line.size() > tail ? line.size() - tail : 0;
  return line.substr(start, 2);
}

std::optional<LoadFailure> readGridLine(std::string_view line, int row, Puzzle& puzzle) {
  for (int column = 0; column < kSide; ++column) {
    std::optional<std::int16_t> cage = readNumber(gridPair(line, column));
    if (!cage || *cage < 0 || *cage > kMaxCage) return LoadFailure::InvalidFile;
    puzzle.cageMap.set(column, row, *cage);
    puzzle.cageCount = std::max<int>(puzzle.cageCount, *cage);
  }
  return std::nullopt;
}

std::optional<LoadFailure> readGrid(PuzzleFields& fields, Puzzle& puzzle) {
  for (int row = 0; row < kSide; ++row) {
    std::optional<std::string> line = fields.next();
    if (!line) return LoadFailure::InvalidFile;
    if (auto failure = readGridLine(*line, row, puzzle)) return failure;
  }
  return std::nullopt;
}

// More cells than digits (with room for one to spare) cannot be a cage of a sudoku; refusing them here keeps
// every later table of cage cells within its fixed size.
bool cagesFitTheirLimit(const CageMap& cageMap) {
  std::array<int, kMaxCage + 1> cells{};
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) ++cells[static_cast<std::size_t>(cageMap.at(column, row))];
  return std::all_of(cells.begin() + 1, cells.end(), [](int n) { return n <= kMaxCageCells; });
}

std::optional<LoadFailure> readSums(PuzzleFields& fields, Puzzle& puzzle) {
  for (int cage = 1; cage <= puzzle.cageCount; ++cage) {
    std::optional<std::string> line = fields.next();
    if (!line) return LoadFailure::InvalidFile;
    std::optional<std::int16_t> sum = readNumber(*line);
    if (!sum) return LoadFailure::InvalidFile;
    puzzle.cageSums[static_cast<std::size_t>(cage)] = *sum;
  }
  return std::nullopt;
}

}  // namespace

LoadResult parsePuzzle(std::string_view content) {
  PuzzleFields fields(content);
  Puzzle puzzle;
  if (auto failure = readGrid(fields, puzzle)) return *failure;
  if (!cagesFitTheirLimit(puzzle.cageMap)) return LoadFailure::InvalidFile;
  if (auto failure = readSums(fields, puzzle)) return *failure;
  return puzzle;
}

std::string loadFailureMessage(LoadFailure failure, const std::string& name) {
  switch (failure) {
    case LoadFailure::MissingFile: return "I can't find a file called " + name;
    case LoadFailure::BadFileName: return "bad filename";
    case LoadFailure::InvalidFile: return "invalid file";
  }
  return "invalid file";
}

}  // namespace ks
