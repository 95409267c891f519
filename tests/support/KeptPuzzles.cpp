/*
 * Pairs each puzzle with the solution file beside it: one folder is walked, its paths sorted, then
 * both halves of every pair are loaded. A half that cannot be read throws, so callers get a full
 * list or an exception. Looking up one name builds the list first and searches it.
 */
#include "support/KeptPuzzles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "io/PuzzleLoader.h"

namespace ks::test {

namespace {

SolvedGrid readSolution(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string digits;
  in >> digits;
  // A missing or empty file leaves the string empty, so this length check catches it too.
  if (digits.size() != static_cast<std::size_t>(kCells)) throw std::runtime_error("no solution in " + file.string());
  SolvedGrid grid{};
  // The text runs row by row: k = 11 is x = 2, y = 1.
  for (int k = 0; k < kCells; ++k)
    grid[static_cast<std::size_t>(cellIndex(k % kSide, k / kSide))] = static_cast<std::uint8_t>(digits[k] - '0');
  return grid;
}

void addFolder(const std::filesystem::path& folder, const std::string& prefix, std::vector<KeptPuzzle>& out) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt" &&
        std::filesystem::exists(entry.path().parent_path() / (entry.path().stem().string() + ".sol")))
      files.push_back(entry.path());
  // Directory iteration has no specified order.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    const LoadResult loaded = loadPuzzle(file.string());
    if (!loaded.ok()) throw std::runtime_error("cannot load " + file.string());
    std::filesystem::path sol = file;
    sol.replace_extension(".sol");
    out.push_back({prefix + file.stem().string(), loaded.value(), readSolution(sol)});
  }
}

}  // namespace

std::vector<KeptPuzzle> keptPuzzles(bool hard) {
  const std::filesystem::path root = std::filesystem::path(KS_SOURCE_DIR) / "puzzles";
  std::vector<KeptPuzzle> out;
  addFolder(root, "", out);
  if (hard) addFolder(root / "hard", "hard/", out);
  return out;
}

// The hard folder is read only for names with its prefix.
KeptPuzzle keptPuzzle(const std::string& name) {
  for (KeptPuzzle& kept : keptPuzzles(name.starts_with("hard/")))
    if (kept.name == name) return kept;
  throw std::runtime_error("no kept puzzle " + name);
}

}  // namespace ks::test
