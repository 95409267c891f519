/*
 * Runs the print subcommand: it gathers the puzzles of all arguments into one list, solves them if
 * solution pages are wanted, and writes the rendered pages to one PDF. The list keeps the order of
 * the arguments, which becomes the order of the boards. Solving has to come before rendering,
 * since the pages take each solution from its PrintedPuzzle. A read error ends the run before
 * anything is written.
 */
#include "tools/print/PrintCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "display/BoardPicture.h"
#include "io/OutputFile.h"
#include "io/PuzzleArgument.h"
#include "io/PuzzleStream.h"
#include "tools/SubCommandLine.h"
#include "tools/print/PrintPages.h"

namespace ks {

namespace {

// Exit status when a puzzle cannot be read or the PDF cannot be written; kUnusable is for an
// output name that is no PDF.
constexpr int kNotGood = 1;
constexpr int kUnusable = 2;
// Beyond this a puzzle's solution grid is left empty rather than holding the whole batch up.
constexpr std::chrono::seconds kSolveTimeout{10};

struct PrintOptions {
  std::vector<std::string> puzzles;
  std::string output;
  int perPage = 4;
  bool solutions = false;
};

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku print: %s\n", message.c_str());
  return status;
}

// The puzzles one PUZZLE argument names: a file's one puzzle, titled by the file's name without its folders,
// or the puzzles of standard input under their own names ("seed S #K" for generated ones).
Result<std::vector<PrintedPuzzle>> puzzlesOf(const std::string& path) {
  std::vector<PrintedPuzzle> puzzles;
  if (path == "-") {
    Result<std::vector<NamedPuzzle>> piped = readStandardInputPuzzles();
    if (!piped.ok()) return Error{"standard input: " + piped.error()};
    for (const NamedPuzzle& named : piped.value()) {
      writeWarnings(named.name, named.warnings);
      // A puzzle named just "-" would make a poor title, so it is printed as "standard input". The
      // solution stays empty until printPuzzles fills it.
      puzzles.push_back({named.name == "-" ? "standard input" : named.name, named.puzzle, std::nullopt});
    }
    return puzzles;
  }
  Result<Puzzle> loaded = readPuzzleArgument(path);
  if (!loaded.ok()) return Error{loaded.error()};
  puzzles.push_back({std::filesystem::path(path).filename().string(), loaded.value(), std::nullopt});
  return puzzles;
}

// Gives a grid only when the search ran to its end and counted exactly one solution. A count of 1
// from a search cut short proves nothing, as a second solution might still have turned up. The
// deadline is set anew on each call, so every puzzle gets the full limit.
std::optional<SolvedGrid> onlySolution(const Puzzle& puzzle) {
  SearchLimits limits;
  limits.deadline = std::chrono::steady_clock::now() + kSolveTimeout;
  const SearchResult result = searchSolutions(puzzle, limits);
  if (result.end != SearchEnd::Complete || result.count != 1) return std::nullopt;
  return result.solutions[0];
}

int printPuzzles(const PrintOptions& options) {
  // An extension that pictureKindOf does not know gives an empty optional, which also compares
  // unequal to Pdf, so this one test refuses both cases.
  if (pictureKindOf(options.output) != PictureKind::Pdf)
    return fail(kUnusable, cannotWrite(options.output, "print writes a .pdf file"));
  std::vector<PrintedPuzzle> puzzles;
  for (const std::string& path : options.puzzles) {
    Result<std::vector<PrintedPuzzle>> read = puzzlesOf(path);
    if (!read.ok()) return fail(kNotGood, read.error());
    puzzles.insert(puzzles.end(), read.value().begin(), read.value().end());
  }
  // Puzzles are solved one after another, so the waiting time can add up to the limit times their
  // number.
  if (options.solutions)
    for (PrintedPuzzle& printed : puzzles) printed.solution = onlySolution(printed.puzzle);
  const Result<std::string> pages = renderPrintPages(puzzles, options.perPage, options.solutions);
  if (Result<void> written = writeDrawnFile(options.output, pages); !written.ok())
    return fail(kNotGood, written.error());
  return 0;
}

}  // namespace

int runPrintCommand(int argc, const char* const* argv) {
  PrintOptions options;
  CLI::App app{"Prints puzzles on A4 pages of a PDF, black and white, each titled by its file name.",
               "killer-sudoku print"};
  app.add_option("PUZZLE", options.puzzles,
                 "Puzzle files, or - for the puzzles on standard input (generate --json's lines, or one puzzle)")
      ->required();
  app.add_option("-o,--output", options.output, "The PDF to write")->required()->type_name("FILE.pdf");
  // The check matters to pageSlots, which builds full rows: 5 would give two columns and two rows,
  // only 4 slots. Without the option, the 4 set in PrintOptions stands.
  app.add_option("--per-page", options.perPage, "Puzzles on each page (default 4)")
      ->check(CLI::IsMember(std::vector<int>(std::begin(kPerPageChoices), std::end(kPerPageChoices))))
      ->type_name("1|2|4|6");
  app.add_flag("--solutions", options.solutions, "Add the solution grids on the last pages");
  if (std::optional<int> early = parseSubCommandLine(app, argc, argv)) return *early;
  return printPuzzles(options);
}

}  // namespace ks
