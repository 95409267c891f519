/*
 * Runs the picture subcommand: the command line fills a PictureOptions, then drawPicture settles
 * the file kind, reads puzzle and progress, builds a BoardPicture and writes it rendered. Each
 * stage stops the run at its first error, which fail prints to standard error and turns into the
 * exit status.
 */
#include "tools/picture/PictureCommand.h"

#include <cstdio>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "display/BoardPictureRender.h"
#include "io/OutputFile.h"
#include "io/PositionArgument.h"
#include "tools/SubCommandLine.h"
#include "tools/picture/PositionPicture.h"

namespace ks {

namespace {

// Exit status for input that cannot be read or output that cannot be written; kUnusable is for a
// request refused before any file is read.
constexpr int kNotGood = 1;
constexpr int kUnusable = 2;

struct PictureOptions {
  std::string puzzle;
  std::string progress;
  bool candidates = false;
  std::string output;
};

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku picture: %s\n", message.c_str());
  return status;
}

int drawPicture(const PictureOptions& options) {
  // Settled first, so a wrong extension is refused before standard input is consumed.
  const std::optional<PictureKind> kind = pictureKindOf(options.output);
  if (!kind) return fail(kUnusable, cannotWrite(options.output, "a picture is a .svg, .png or .pdf file"));
  const Result<UserPosition> position = readPositionArguments(options.puzzle, options.progress);
  if (!position.ok()) return fail(kNotGood, position.error());
  const BoardPicture picture = positionPicture(position.value().puzzle, position.value().progress, options.candidates);
  // The rendering result is handed over unwrapped, so the error checked here is the one
  // writeDrawnFile returns.
  if (Result<void> written = writeDrawnFile(options.output, renderBoardPicture(picture, *kind)); !written.ok())
    return fail(kNotGood, written.error());
  return 0;
}

}  // namespace

int runPictureCommand(int argc, const char* const* argv) {
  PictureOptions options;
  CLI::App app{"Draws the board as a picture: SVG, PNG or PDF by the extension of the output file.",
               "killer-sudoku picture"};
  app.add_option("PUZZLE", options.puzzle, "Puzzle file, or - for standard input")->required();
  app.add_option("--progress", options.progress,
                 "Your position: a digit grid, a pencil-mark grid, a cube line or f-puzzles JSON (- for standard "
                 "input); an f-puzzles PUZZLE carries its own")
      ->type_name("FILE");
  app.add_flag("--candidates", options.candidates,
               "Draw the candidates of the empty cells: your notes, else every digit no placed digit rules out");
  app.add_option("-o,--output", options.output, "The picture: FILE.svg, FILE.png or FILE.pdf")
      ->required()
      ->type_name("FILE");
  // CLI11 writes into `options` through the references bound above, so the fields are filled only
  // after this call. A value here is the exit status to return at once.
  if (std::optional<int> early = parseSubCommandLine(app, argc, argv)) return *early;
  // Standard input can be read through only once, so it cannot serve both arguments.
  if (options.puzzle == "-" && options.progress == "-")
    return fail(kUnusable, "the puzzle and the progress cannot both be standard input");
  return drawPicture(options);
}

}  // namespace ks
