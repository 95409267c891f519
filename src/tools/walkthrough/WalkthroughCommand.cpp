/*
 * Checks the output name, loads one puzzle, solves it with explanations and writes the drawing as
 * a PDF. walkThrough runs these stages in order and stops at the first that fails, with one
 * message on stderr and an exit status. writeWalkthrough does the drawing and writing and reports
 * failure through its Result, leaving the printing to its caller.
 */
#include "tools/walkthrough/WalkthroughCommand.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "display/BoardPicture.h"
#include "io/PuzzleArgument.h"
#include "io/WholeFile.h"
#include "tools/SubCommandLine.h"
#include "tools/walkthrough/WalkthroughPages.h"

namespace ks {

namespace {

// The status when the puzzle cannot be loaded or the PDF cannot be drawn or written.
constexpr int kNotGood = 1;
// The status when the output's name is not that of a PDF.
constexpr int kUnusable = 2;

// Hands the status back so that a caller can report and return in one statement.
int fail(int status, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku walkthrough: %s\n", message.c_str());
  return status;
}

struct WalkthroughOptions {
  std::string puzzle;
  std::string output;
};

int walkThrough(const WalkthroughOptions& options) {
  // Checked first, so a wrong file name is reported before the puzzle is read or solved.
  if (pictureKindOf(options.output) != PictureKind::Pdf)
    return fail(kUnusable, "cannot write " + options.output + ": a walkthrough is a .pdf file");
  PuzzleArgumentResult loaded = readPuzzleArgument(options.puzzle);
  if (const auto* error = std::get_if<PuzzleArgumentError>(&loaded)) return fail(kNotGood, error->message);
  // Refers into loaded, which must therefore outlive every use of the puzzle.
  const Puzzle& puzzle = std::get<Puzzle>(loaded);
  // The state is large (fixed-size scratch tables), so it lives on the heap.
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  const std::string title = std::filesystem::path(options.puzzle).filename().string();
  if (Result<void> written = writeWalkthrough(title, puzzle, explainSolve(*state, 1), options.output); !written.ok())
    return fail(kNotGood, written.error());
  return 0;
}

}  // namespace

Result<void> writeWalkthrough(const std::string& title, const Puzzle& puzzle, const SolveExplanation& explanation,
                              const std::string& path) {
  // The whole PDF is built in memory before the file is touched, so a failed drawing leaves
  // whatever was at path as it was.
  Result<std::string> bytes = renderWalkthroughPages(walkthroughOf(title, puzzle, explanation));
  if (!bytes.ok()) return Result<void>::failure("cannot draw " + path + ": " + bytes.error());
  Result<void> written = writeWholeFile(path, bytes.value());
  if (!written.ok()) return Result<void>::failure("cannot write " + path + ": " + written.error());
  return {};
}

int runWalkthroughCommand(int argc, const char* const* argv) {
  WalkthroughOptions options;
  CLI::App app{"Draws every step of the puzzle's logical solve, four small boards to an A4 page of a PDF.",
               "killer-sudoku walkthrough"};
  app.add_option("PUZZLE", options.puzzle, "Puzzle file, or - for standard input")->required();
  app.add_option("-o,--output", options.output, "The PDF to write")->required()->type_name("FILE.pdf");
  // A value means that the command line already settled the outcome, and nothing is drawn.
  if (std::optional<int> early = parseSubCommandLine(app, argc, argv)) return *early;
  return walkThrough(options);
}

}  // namespace ks
