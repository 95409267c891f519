#include "tools/grade/GradeCommand.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "io/Output.h"
#include "io/PuzzleArgument.h"
#include "tools/SubCommandLine.h"
#include "tools/grade/GradeOutput.h"
#include "tools/grade/GradeRun.h"
#include "tools/grade/ProgressBar.h"
#include "tools/grade/SolvePool.h"

namespace ks {

namespace {

struct GradeOptions {
  std::vector<std::string> files;
  bool json = false;
  int jobs = 0;
};

// One line of output: a file that failed to load, or one that was graded.
struct Row {
  std::string file;
  std::optional<std::string> loadError;
  std::size_t puzzleIndex = 0;  // into the graded puzzles, when it loaded
};

std::string outputLine(const GradeOptions& options, const Row& row, const PuzzleGrade* grade) {
  if (grade) return options.json ? gradeJsonLine(row.file, *grade) : gradeTableRow(row.file, *grade);
  return options.json ? loadFailureJsonLine(row.file, *row.loadError) : loadFailureTableRow(row.file, *row.loadError);
}

// The exit status when the command ends here: Ok after --help, Usage (with a one-line reason) for a command line it
// cannot use; nothing when the grading should go ahead.
std::optional<int> parseGradeOptions(int argc, const char* const* argv, GradeOptions& options) {
  CLI::App app{"Grade puzzles: the smallest sets of technique switches that solve each one.", "killer-sudoku grade"};
  app.add_option("PUZZLE", options.files, "Puzzle files")->required();
  app.add_flag("--json", options.json, "One JSON object per file and line instead of the table");
  options.jobs = availableCores();
  app.add_option("--jobs", options.jobs, "Threads that solve (default: the number of cores)")
      ->check(CLI::Range(1, 1024))
      ->type_name("N");
  return parseSubCommandLine(app, argc, argv);
}

}  // namespace

int runGradeCommand(int argc, const char* const* argv) {
  GradeOptions options;
  if (std::optional<int> status = parseGradeOptions(argc, argv, options)) return *status;

  std::vector<Row> rows;
  std::vector<Puzzle> puzzles;
  for (const std::string& file : options.files) {
    PuzzleArgumentResult read = readPuzzleArgument(file);
    if (auto* error = std::get_if<PuzzleArgumentError>(&read)) {
      rows.push_back(Row{file, error->message, 0});
    } else {
      rows.push_back(Row{file, std::nullopt, puzzles.size()});
      puzzles.push_back(std::get<Puzzle>(read));
    }
  }

  ProgressBar progress(stderr, static_cast<int>(options.files.size()));
  std::size_t printed = 0;
  // Prints the rows that are ready, in order: a load failure at once, a graded file when its grade comes.
  const auto printReadyRows = [&](std::size_t index, const PuzzleGrade* grade) {
    progress.clear();
    for (; printed < rows.size(); ++printed) {
      const Row& row = rows[printed];
      const bool loaded = !row.loadError;
      if (loaded && (!grade || row.puzzleIndex != index)) break;
      standardOutput().writeLine(outputLine(options, row, loaded ? grade : nullptr));
      if (loaded) grade = nullptr;
    }
  };

  if (!options.json) standardOutput().writeLine(gradeTableHeader());
  GradeObserver observer;
  observer.graded = [&](std::size_t index, const PuzzleGrade& grade) { printReadyRows(index, &grade); };
  observer.tick = [&](const GradeProgress& figures) { progress.show(figures); };
  printReadyRows(0, nullptr);
  gradePuzzles(puzzles, options.jobs, observer);
  progress.clear();

  const bool allLoaded =
      std::none_of(rows.begin(), rows.end(), [](const Row& row) { return row.loadError.has_value(); });
  return standardOutput().exitStatus(allLoaded ? ExitStatus::Ok : ExitStatus::Failed);
}

}  // namespace ks
