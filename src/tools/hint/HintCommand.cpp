/*
 * Runs the hint command from arguments to output. parseHintOptions() fills the options or settles
 * the exit status; then the position is read, makeHint() works out the whole hint, and the level
 * and format only decide how it is shown. A requested picture is written before anything goes to
 * standard output, so a failed picture ends the run without a hint printed.
 */
#include "tools/hint/HintCommand.h"

#include <cstdio>
#include <string>

#include "display/BoardPictureRender.h"
#include "formats/Progress.h"
#include "io/Output.h"
#include "io/PositionArgument.h"
#include "io/WholeFile.h"
#include "tools/SubCommandLine.h"
#include "tools/hint/HintJson.h"
#include "tools/hint/HintPicture.h"
#include "tools/hint/HintText.h"

namespace ks {

namespace {

constexpr int kNotGood = exitCode(ExitStatus::Failed);
constexpr int kUsage = exitCode(ExitStatus::Usage);

struct HintCommandOptions {
  std::string puzzle;
  std::string progress;
  int level = kMinHintLevel;
  std::string logic = "panel";
  bool json = false;
  bool apply = false;
  std::string picture;
  double timeout = 10;
};

// Hands back the status it was given, so that a caller can report and return in one statement.
int fail(int status, const std::string& path, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku hint: %s: %s\n", path.c_str(), message.c_str());
  return status;
}

// Writes the hint's picture; the exit status when it cannot.
std::optional<int> drawHint(const Hint& hint, int level, const std::string& path) {
  // The kind can be dereferenced because parseHintOptions() has already refused a path that has
  // none.
  const Result<std::string> bytes = renderBoardPicture(hintPicture(hint, level), *pictureKindOf(path));
  if (!bytes.ok()) return fail(kNotGood, path, bytes.error());
  // The file is written only after rendering has succeeded, so a failed rendering leaves an
  // existing file as it was.
  if (const Result<void> written = writeWholeFile(path, bytes.value()); !written.ok())
    return fail(kNotGood, path, written.error());
  return std::nullopt;
}

// Returns nothing when the run should go on, else the exit status to end it with.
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
  // These names must stay ones that parseLogic() knows, since runHintCommand() dereferences its
  // result without a check.
  app.add_option("--logic", options.logic, "Techniques to hint with")
      ->check(CLI::IsMember({"panel", "killer", "all"}))
      ->type_name("panel|killer|all");
  app.add_flag("--json", options.json, "One JSON object instead of text");
  app.add_flag("--apply", options.apply, "Also print the position after the step, as a pencil-mark grid");
  app.add_option("--picture", options.picture, "Also draw the step on the board, as .svg, .png or .pdf")
      ->type_name("FILE");
  app.add_option("--timeout", options.timeout, "Give up looking for the solution after this many seconds")
      ->check(CLI::PositiveNumber)
      ->type_name("SECONDS");
  if (std::optional<int> status = parseSubCommandLine(app, argc, argv)) return status;
  // Standard input can be read through only once, so it cannot supply both.
  if (options.puzzle == "-" && options.progress == "-") {
    std::fprintf(stderr, "killer-sudoku hint: the puzzle and the progress cannot both be standard input\n");
    return kUsage;
  }
  // Checked here so that a wrong file ending is reported before the search for the solution, which
  // may take the whole timeout.
  if (!options.picture.empty() && !pictureKindOf(options.picture)) {
    std::fprintf(stderr, "killer-sudoku hint: --picture: %s is no .svg, .png or .pdf file\n", options.picture.c_str());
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
  // Without --progress the second argument is an empty string.
  const Result<UserPosition> position = readPositionArguments(options.puzzle, options.progress);
  if (!position.ok()) {
    std::fprintf(stderr, "killer-sudoku hint: %s\n", position.error().c_str());
    return kNotGood;
  }
  // A reference into position, which therefore has to outlive its uses.
  const UserPosition& read = position.value();
  const Hint hint = makeHint(read.puzzle, read.progress, {*parseLogic(options.logic), options.timeout});
  if (!options.picture.empty())
    if (const std::optional<int> failed = drawHint(hint, options.level, options.picture)) return *failed;
  std::string out;
  if (options.json) {
    // dump() without an indent puts the object on a single line.
    out = hintJson(hint, options.level, options.apply).dump() + '\n';
  } else {
    out = hintText(hint, options.level);
    // hintText() ends with a newline, so this one makes a blank line before the grid. Without a
    // step to apply, hint.after equals hint.before and the grid shows the position unchanged.
    if (options.apply) out += '\n' + writePencilMarkGrid(hint.after);
  }
  standardOutput().write(out);
  // Rule breaks and mistakes are results, not failures: Ok is passed whatever the hint says.
  return standardOutput().exitStatus(ExitStatus::Ok);
}

}  // namespace ks
