#include "tools/hint/HintCommand.h"

#include <cstdio>
#include <string>
#include <variant>

#include "formats/FormatTable.h"
#include "formats/Progress.h"
#include "io/Output.h"
#include "formats/PuzzleFileReader.h"
#include "io/PuzzleArgument.h"
#include "formats/PuzzleImport.h"
#include "tools/SubCommandLine.h"
#include "tools/hint/HintJson.h"
#include "tools/hint/HintText.h"

namespace ks {

namespace {

constexpr int kGood = 0;
constexpr int kNotGood = 1;
constexpr int kUsage = 2;

struct HintCommandOptions {
  std::string puzzle;
  std::string progress;
  int level = kMinHintLevel;
  std::string logic = "panel";
  bool json = false;
  bool apply = false;
  double timeout = 10;
};

int fail(int status, const std::string& path, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku hint: %s: %s\n", path.c_str(), message.c_str());
  return status;
}

struct Position {
  Puzzle puzzle;
  Progress progress;
};

// The puzzle, and the progress from --progress, else from the puzzle's own f-puzzles grid, else empty.
std::variant<Position, int> readPosition(const HintCommandOptions& options) {
  auto text = readPuzzleText(options.puzzle);
  if (const LoadFailure* failure = std::get_if<LoadFailure>(&text))
    return fail(kNotGood, options.puzzle, loadFailureMessage(*failure, options.puzzle));
  const std::string& puzzleText = std::get<std::string>(text);
  ImportResult imported = importPuzzleText(puzzleText);
  if (const FormatError* error = std::get_if<FormatError>(&imported))
    return fail(kNotGood, options.puzzle, error->message);
  writeWarnings(options.puzzle, std::get<ImportedPuzzle>(imported).warnings);
  Position position{std::get<ImportedPuzzle>(imported).puzzle, {}};
  if (options.progress.empty()) {
    if (detectFormat(puzzleText) != FormatId::FPuzzles) return position;
    Result<Progress> own = readProgress(puzzleText, nullptr);
    if (!own.ok()) return fail(kNotGood, options.puzzle, own.error());
    position.progress = own.value();
    return position;
  }
  auto progressText = readPuzzleText(options.progress);
  if (const LoadFailure* failure = std::get_if<LoadFailure>(&progressText))
    return fail(kNotGood, options.progress, loadFailureMessage(*failure, options.progress));
  Result<Progress> progress = readProgress(std::get<std::string>(progressText), &position.puzzle);
  if (!progress.ok()) return fail(kNotGood, options.progress, progress.error());
  position.progress = progress.value();
  return position;
}

std::optional<int> parseHintOptions(int argc, const char* const* argv, HintCommandOptions& options) {
  CLI::App app{"A hint from your own position: rule breaks, mistakes, then the simplest next step.",
               "killer-sudoku hint"};
  app.add_option("PUZZLE", options.puzzle, "Puzzle file, or - for standard input")->required();
  app.add_option("--progress", options.progress,
                 "Your position: a digit grid, a pencil-mark grid, a cube line or f-puzzles JSON (- for standard "
                 "input); an f-puzzles PUZZLE carries its own")
      ->type_name("FILE");
  app.add_option("--level", options.level, "1: where to look, 2: the cells and digits, 3: the whole step")
      ->check(CLI::Range(kMinHintLevel, kMaxHintLevel))
      ->type_name("1|2|3");
  app.add_option("--logic", options.logic, "Techniques to hint with")
      ->check(CLI::IsMember({"panel", "killer", "all"}))
      ->type_name("panel|killer|all");
  app.add_flag("--json", options.json, "One JSON object instead of text");
  app.add_flag("--apply", options.apply, "Also print the position after the step, as a pencil-mark grid");
  app.add_option("--timeout", options.timeout, "Give up looking for the solution after this many seconds")
      ->check(CLI::PositiveNumber)
      ->type_name("SECONDS");
  if (std::optional<int> status = parseSubCommandLine(app, argc, argv)) return status;
  if (options.puzzle == "-" && options.progress == "-") {
    std::fprintf(stderr, "killer-sudoku hint: the puzzle and the progress cannot both be standard input\n");
    return kUsage;
  }
  if (!(options.timeout > 0)) {  // the range check lets "nan" through
    std::fprintf(stderr, "killer-sudoku hint: --timeout: not a number of seconds above 0 (see --help)\n");
    return kUsage;
  }
  return std::nullopt;
}

}  // namespace

int runHintCommand(int argc, const char* const* argv) {
  HintCommandOptions options;
  if (std::optional<int> status = parseHintOptions(argc, argv, options)) return *status;
  auto position = readPosition(options);
  if (const int* status = std::get_if<int>(&position)) return *status;
  const Position& read = std::get<Position>(position);
  const Hint hint = makeHint(read.puzzle, read.progress, {*parseLogic(options.logic), options.timeout});
  std::string out;
  if (options.json) {
    out = hintJson(hint, options.level, options.apply).dump() + '\n';
  } else {
    out = hintText(hint, options.level);
    if (options.apply) out += '\n' + writePencilMarkGrid(hint.after);
  }
  standardOutput().write(out);
  return standardOutput().exitStatus(kGood);
}

}  // namespace ks
