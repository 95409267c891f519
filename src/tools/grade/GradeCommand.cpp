/*
 * Loads the puzzles named on the command line, has the ones that loaded graded, and prints one
 * line per puzzle or failed load in the order they were read. Two lists carry the work: the rows
 * to print, and the loaded puzzles, which a row refers to by index. Grades arrive through the
 * observer, and a cursor shared by the calls walks the rows as they become printable.
 */
#include "tools/grade/GradeCommand.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "io/Output.h"
#include "io/PuzzleArgument.h"
#include "io/PuzzleStream.h"
#include "tools/OptionValues.h"
#include "tools/SubCommandLine.h"
#include "tools/grade/GradeOutput.h"
#include "tools/grade/GradeRun.h"
#include "tools/grade/ProgressBar.h"
#include "tools/grade/SolvePool.h"

namespace ks {

namespace {

constexpr int kMostJobs = 1024;

// One line of output: a file that failed to load, or one that was graded.
struct Row {
  std::string file;
  std::optional<std::string> loadError;
  std::size_t puzzleIndex = 0;  // into the graded puzzles, when it loaded
};

// A null grade means the load failed, so the row must then hold its error: it is read unchecked.
std::string outputLine(const GradeOptions& options, const Row& row, const PuzzleGrade* grade) {
  if (grade) return options.json ? gradeJsonLine(row.file, *grade) : gradeTableRow(row.file, *grade);
  return options.json ? loadFailureJsonLine(row.file, *row.loadError) : loadFailureTableRow(row.file, *row.loadError);
}

}  // namespace

std::optional<int> parseGradeOptions(int argc, const char* const* argv, GradeOptions& options) {
  CLI::App app{"Grade puzzles: the smallest sets of technique switches that solve each one.", "killer-sudoku grade"};
  app.add_option("PUZZLE", options.files, "Puzzle files")->required();
  app.add_flag("--json", options.json, "One JSON object per file and line instead of the table");
  std::string jobsText, timeoutText;
  app.add_option("--jobs", jobsText, "Threads that solve (default: the number of cores)")
      ->check(CLI::Validator([](std::string& value) { return wholeNumberProblem(value, 1, kMostJobs); }, ""))
      ->type_name("N");
  app.add_option("--timeout", timeoutText, "Give up grading a puzzle after this many seconds")
      ->check(CLI::Validator([](std::string& value) { return secondsProblem(value); }, ""))
      ->type_name("SECONDS");
  if (std::optional<int> status = parseSubCommandLine(app, argc, argv)) return status;
  // The validator has already refused bad text during the parse, so the fallback of 1 only covers
  // a read that fails all the same.
  options.jobs = jobsText.empty() ? availableCores() : readWholeNumber(jobsText, 1, kMostJobs).value_or(1);
  if (!timeoutText.empty()) options.timeoutSeconds = readSeconds(timeoutText);
  return std::nullopt;
}

int runGradeCommand(int argc, const char* const* argv) {
  GradeOptions options;
  if (std::optional<int> status = parseGradeOptions(argc, argv, options)) return *status;

  std::vector<Row> rows;
  std::vector<Puzzle> puzzles;
  for (const std::string& file : options.files) {
    if (file == "-") {
      // Standard input may carry many puzzles (generate --json); each is graded under its own name.
      Result<std::vector<NamedPuzzle>> piped = readStandardInputPuzzles();
      if (!piped) {
        rows.push_back(Row{file, piped.error(), 0});
        continue;
      }
      for (NamedPuzzle& named : piped.value()) {
        writeWarnings(named.name, named.warnings);
        // The row is added first: the list's size before the push is the index the puzzle is about
        // to get.
        rows.push_back(Row{named.name, std::nullopt, puzzles.size()});
        puzzles.push_back(named.puzzle);
      }
      continue;
    }
    Result<Puzzle> read = readPuzzleArgument(file);
    if (!read.ok()) {
      rows.push_back(Row{file, read.error(), 0});
    } else {
      rows.push_back(Row{file, std::nullopt, puzzles.size()});
      puzzles.push_back(read.value());
    }
  }

  ProgressBar progress(stderr, static_cast<int>(rows.size()));
  std::size_t printed = 0;
  // Prints the rows that are ready, in order: a load failure at once, a graded file when its grade comes.
  const auto printReadyRows = [&](std::size_t index, const PuzzleGrade* grade) {
    progress.clear();
    for (; printed < rows.size(); ++printed) {
      const Row& row = rows[printed];
      const bool loaded = !row.loadError;
      // A loaded row waits for its own grade. With rows A (loaded), B (failed), C (loaded), the
      // grade of A prints A and B and stops at C.
      if (loaded && (!grade || row.puzzleIndex != index)) break;
      standardOutput().writeLine(outputLine(options, row, loaded ? grade : nullptr));
      // The grade is used up, so the next loaded row ends the loop.
      if (loaded) grade = nullptr;
    }
  };

  if (!options.json) standardOutput().writeLine(gradeTableHeader());
  GradeObserver observer;
  observer.tick = [&](const GradeProgress& figures) { progress.show(figures); };
  // Prints the failures ahead of the first loaded puzzle; if nothing loaded, this prints every
  // row, as no grade will follow.
  printReadyRows(0, nullptr);
  bool gaveUp = false;
  observer.graded = [&](std::size_t index, const PuzzleGrade& grade) {
    gaveUp = gaveUp || grade.gaveUp;
    printReadyRows(index, &grade);
  };
  // The run keeps pointers into the puzzle list, so the list must not change until this returns.
  // Both callbacks run on this thread, so the state they share needs no lock.
  gradePuzzles(puzzles, options.jobs, observer, options.timeoutSeconds);
  // The last tick comes after the last grade and shows the bar once more.
  progress.clear();

  // One failed load or one timeout makes the run count as failed; a puzzle the techniques leave
  // unsolved does not.
  const bool allLoaded =
      std::none_of(rows.begin(), rows.end(), [](const Row& row) { return row.loadError.has_value(); });
  return standardOutput().exitStatus(allLoaded && !gaveUp ? ExitStatus::Ok : ExitStatus::Failed);
}

}  // namespace ks
