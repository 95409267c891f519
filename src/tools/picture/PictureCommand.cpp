#include "tools/picture/PictureCommand.h"

#include <cstdio>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "display/BoardPictureRender.h"
#include "io/PuzzleArgument.h"
#include "io/WholeFile.h"
#include "tools/SubCommandLine.h"
#include "tools/picture/PositionPicture.h"

namespace ks {

namespace {

constexpr int kNotGood = 1;
constexpr int kUnusable = 2;

struct PictureOptions {
  std::string puzzle;
  bool candidates = false;
  std::string output;
};

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku picture: %s\n", message.c_str());
  return status;
}

int drawPicture(const PictureOptions& options) {
  const std::optional<PictureKind> kind = pictureKindOf(options.output);
  if (!kind) return fail(kUnusable, "cannot write " + options.output + ": a picture is a .svg, .png or .pdf file");
  PuzzleArgumentResult loaded = readPuzzleArgument(options.puzzle);
  if (const auto* error = std::get_if<PuzzleArgumentError>(&loaded)) return fail(kNotGood, error->message);
  const BoardPicture picture = positionPicture(std::get<Puzzle>(loaded), options.candidates);
  Result<std::string> bytes = renderBoardPicture(picture, *kind);
  if (!bytes.ok()) return fail(kNotGood, "cannot draw " + options.output + ": " + bytes.error());
  if (Result<void> written = writeWholeFile(options.output, bytes.value()); !written.ok())
    return fail(kNotGood, "cannot write " + options.output + ": " + written.error());
  return 0;
}

}  // namespace

int runPictureCommand(int argc, const char* const* argv) {
  PictureOptions options;
  CLI::App app{"Draws the board as a picture: SVG, PNG or PDF by the extension of the output file.",
               "killer-sudoku picture"};
  app.add_option("PUZZLE", options.puzzle, "Puzzle file, or - for standard input")->required();
  app.add_flag("--candidates", options.candidates, "Draw the candidates of the empty cells");
  app.add_option("-o,--output", options.output, "The picture: FILE.svg, FILE.png or FILE.pdf")
      ->required()
      ->type_name("FILE");
  if (std::optional<int> early = parseSubCommandLine(app, argc, argv)) return *early;
  return drawPicture(options);
}

}  // namespace ks
