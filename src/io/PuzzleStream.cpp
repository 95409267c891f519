/*
 * Splits standard input into named puzzles. The first line that is not blank decides how the whole
 * text is taken: as a stream with one JSON object per line, or as a single puzzle text in a format
 * the import detects. The input is read whole before that choice, so the size limit is applied in
 * two stages. Errors from a stream carry the line number.
 */
#include "io/PuzzleStream.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "formats/PuzzleImport.h"
#include "io/PuzzleArgument.h"
#include "io/PuzzleLoader.h"

namespace ks {

namespace {

// A stream holds many puzzles (about 1 KB each in JSON), so it may be far larger than one puzzle file.
constexpr std::size_t kMaxStreamBytes = std::size_t{1} << 28;

// Skips leading blank lines and indentation: "\n  {}\nx" gives "{}". The result is a view into the
// caller's text and is empty when the text holds only white space.
std::string_view firstLine(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  return text.substr(0, text.find('\n'));
}

// "seed S #K" when the line says both, else "line N".
std::string nameOf(const nlohmann::json& line, int lineNumber) {
  const auto seed = line.find("seed");
  const auto index = line.find("index");
  // Both must be non-negative integers: seed 7 with index 3 gives "seed 7 #3", while a negative or
  // quoted value falls back to the line number.
  if (seed != line.end() && index != line.end() && seed->is_number_unsigned() && index->is_number_unsigned())
    return "seed " + std::to_string(seed->get<std::uint64_t>()) + " #" + std::to_string(index->get<std::uint64_t>());
  return "line " + std::to_string(lineNumber);
}

Result<NamedPuzzle> puzzleOfLine(std::string_view text, int lineNumber) {
  const std::string where = "line " + std::to_string(lineNumber) + ": ";
  // With exceptions turned off, malformed JSON yields a discarded value, which is no object and so
  // is refused by the next test.
  const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
  if (!line.is_object()) return Error{where + "not a JSON object"};
  const auto puzzle = line.find("puzzle");
  if (puzzle == line.end() || !puzzle->is_string()) return Error{where + "no \"puzzle\" text"};
  // The format is fixed, not detected: a line's puzzle has to be a cages text.
  ImportResult imported = importPuzzleText(puzzle->get<std::string>(), FormatId::Cages);
  if (!imported.ok()) return Error{where + imported.error()};
  ImportedPuzzle& made = imported.value();
  return NamedPuzzle{nameOf(line, lineNumber), made.puzzle, std::move(made.warnings)};
}

}  // namespace

bool looksLikePuzzleStream(std::string_view text) {
  const std::string_view line = firstLine(text);
  if (!line.starts_with('{')) return false;
  // Only this one line is parsed, so a JSON document spread over several lines, with "{" alone on
  // its first, is no stream and goes to the import as one puzzle.
  const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
  return object.is_object() && object.contains("puzzle");
}

Result<std::vector<NamedPuzzle>> readPuzzleStream(std::string_view text) {
  std::vector<NamedPuzzle> puzzles;
  if (!looksLikePuzzleStream(text)) {
    ImportResult imported = importPuzzleText(text);
    if (!imported.ok()) return Error{imported.error()};
    ImportedPuzzle& made = imported.value();
    puzzles.push_back(NamedPuzzle{"-", made.puzzle, std::move(made.warnings)});
    return puzzles;
  }
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a final newline `end` is npos, and substr then takes all that is left as the last
    // line.
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    Result<NamedPuzzle> puzzle = puzzleOfLine(line, lineNumber);
    // One bad line refuses the whole stream; the puzzles gathered so far are dropped.
    if (!puzzle) return Error{puzzle.error()};
    puzzles.push_back(std::move(puzzle).value());
  }
  return puzzles;
}

Result<std::string> readStandardInputText() {
  std::string text;
  // The larger bound, 268435456 bytes, comes first because the kind of text is unknown until it
  // has been read.
  if (readBounded(STDIN_FILENO, text, kMaxStreamBytes)) return Error{loadFailureMessage(LoadFailure::InvalidFile, "-")};
  // One puzzle text keeps the bound of every puzzle file.
  if (!looksLikePuzzleStream(text) && text.size() > static_cast<std::size_t>(kMaxPuzzleFileBytes))
    return Error{loadFailureMessage(LoadFailure::InvalidFile, "-")};
  return text;
}

Result<std::vector<NamedPuzzle>> readStandardInputPuzzles() {
  Result<std::string> text = readStandardInputText();
  if (!text) return Error{text.error()};
  return readPuzzleStream(text.value());
}

}  // namespace ks
