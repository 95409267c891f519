/*
 * Loads the puzzles into a list of Jobs, solves them on several threads and prints one line for
 * each, with the explanation before it if asked. A Job is the meeting point: loading fills its
 * puzzle or its error, a worker adds the report and explanation, and delivery turns it into text.
 * The list is complete before the run starts and keeps its size after that, because workers and
 * delivery reach into it by index. A walkthrough, if wanted, is drawn after the run from a solve
 * of its own.
 */
#include "tools/solve/SolveCommand.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ExitStatus.h"
#include "explain/ExplanationText.h"
#include "explain/SolveExplanation.h"
#include "io/Output.h"
#include "io/PuzzleArgument.h"
#include "io/PuzzleStream.h"
#include "tools/InOrderRun.h"
#include "tools/SubCommandLine.h"
#include "tools/grade/ProgressBar.h"
#include "tools/grade/SolvePool.h"
#include "tools/solve/SolveOutput.h"
#include "tools/walkthrough/WalkthroughFile.h"

namespace ks {

namespace {

struct SolveOptions {
  std::vector<std::string> files;
  Logic logic = Logic::Panel;
  SwitchSet switches = kAllSwitches;
  bool json = false;
  bool explain = false;
  std::string walkthrough;  // the PDF of every step, for one puzzle
  // Replaced by the number of cores in parseSolveOptions before the arguments are read.
  int jobs = 0;
};

// "b1,np,io" (braces allowed, as grade prints them; "{}" or "" for none).
std::optional<SwitchSet> parseSwitchSet(std::string text) {
  // Braces go only as a pair; "{}" becomes empty text, the loop below never runs and the set is 0.
  if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
  SwitchSet set = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // For "b1,np" the first name ends at 2 and the next starts at 3; that one ends at 5, the
    // text's end, so at becomes 6 and the loop stops. A comma at the very end is accepted for the
    // same reason.
    std::size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    const std::string name = text.substr(at, end - at);
    bool known = false;
    for (const SwitchInfo& info : kSwitchTable) {
      if (switchName(info) != name) continue;
      // Each switch is the bit numbered by its id, so id 3 adds 8 and naming a switch twice
      // changes nothing.
      set = static_cast<SwitchSet>(set | (1u << static_cast<int>(info.id)));
      known = true;
    }
    // One unknown name rejects the whole text instead of being skipped.
    if (!known) return std::nullopt;
    at = end + 1;
  }
  return set;
}

// Returns a status when the command should end at once, and nothing when options are ready to use.
std::optional<int> parseSolveOptions(int argc, const char* const* argv, SolveOptions& options) {
  CLI::App app{"Solve puzzles logically and report how far the logic gets and what it needed.", "killer-sudoku solve"};
  app.add_option("PUZZLE", options.files, "Puzzle files")->required();
  // CLI11 runs the check before this function, so the dereference meets only text that parseLogic
  // accepts; the check returns an empty string for good input and the expected values otherwise.
  // --switches below relies on the same order.
  app.add_option_function<std::string>(
         "--logic", [&options](const std::string& value) { options.logic = *parseLogic(value); },
         "panel: the switches of --switches (default all fourteen); killer: all fourteen, then the killer tier; "
         "all: the tier with forcing")
      ->check([](const std::string& value) { return parseLogic(value) ? std::string() : "panel, killer or all"; }, "")
      ->type_name("LOGIC");
  app.add_option_function<std::string>(
         "--switches", [&options](const std::string& value) { options.switches = *parseSwitchSet(value); },
         "The switches that are on with --logic panel, as grade names them (b1,np,io)")
      ->check([](const std::string& value) { return parseSwitchSet(value) ? std::string() : "switch names"; }, "")
      ->type_name("SET");
  app.add_flag("--json", options.json, "One JSON object per file and line instead of the table");
  app.add_flag("--explain", options.explain, "Before each file's line, the records of its solve");
  app.add_option("--walkthrough", options.walkthrough,
                 "Draw every step of the solve, four small boards to an A4 page of this PDF (one PUZZLE only)")
      ->type_name("FILE.pdf");
  // Set before parsing, so it stands unless --jobs is given.
  options.jobs = availableCores();
  app.add_option("--jobs", options.jobs, "Threads that solve (default: the number of cores)")
      ->check(CLI::Range(1, 1024))
      ->type_name("N");
  return parseSubCommandLine(app, argc, argv);
}

// A Job without a puzzle failed to load and holds the reason in loadError; its report then keeps
// its defaults and is never printed.
struct Job {
  std::string file;
  std::optional<Puzzle> puzzle;
  std::string loadError;
  SolveReport report;
  std::string explanation;
};

// Starts from a fresh state on each call, so it depends on nothing left by the reported solve; the
// switches must be applied before explainSolve runs.
SolveExplanation explainedSolve(const Puzzle& puzzle, const SolveOptions& options) {
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  applySwitches(state->switches, options.switches);
  return explainSolve(*state, 1, options.logic);
}

std::string explanationOf(const Puzzle& puzzle, const SolveOptions& options) {
  return explanationText(explainedSolve(puzzle, options), std::nullopt);
}

std::string outputLine(const SolveOptions& options, const Job& job) {
  if (!job.puzzle)
    return options.json ? loadFailureJson(job.file, job.loadError) : loadFailureRow(job.file, job.loadError);
  return options.json ? solveJsonLine(job.file, job.report) : solveTableRow(job.file, job.report);
}

}  // namespace

int runSolveCommand(int argc, const char* const* argv) {
  SolveOptions options;
  if (std::optional<int> status = parseSolveOptions(argc, argv, options)) return *status;
  if (!options.walkthrough.empty()) {
    // Asked before any puzzle is read, so a bad path costs no solving. The count is of command
    // line arguments, where "-" is one.
    if (std::optional<std::string> refused = walkthroughRefusal(options.walkthrough, options.files.size())) {
      std::fprintf(stderr, "killer-sudoku solve: %s\n", refused->c_str());
      return exitCode(ExitStatus::Usage);
    }
  }

  std::vector<Job> jobs;
  for (const std::string& file : options.files) {
    // The entry is added before reading so that a failure has a place to be reported; the
    // reference holds only until the vector next changes.
    Job& job = jobs.emplace_back();
    job.file = file;
    if (file == "-") {
      // Standard input may carry many puzzles (generate --json); each is solved under its own name.
      Result<std::vector<NamedPuzzle>> piped = readStandardInputPuzzles();
      if (!piped) {
        job.loadError = piped.error();
        continue;
      }
      // The entry for "-" itself goes, as each piped puzzle gets its own; job dangles from here on
      // and must not be used. When reading fails, the entry stays to carry the error.
      jobs.pop_back();
      for (const NamedPuzzle& named : piped.value()) {
        writeWarnings(named.name, named.warnings);
        Job& one = jobs.emplace_back();
        one.file = named.name;
        one.puzzle = named.puzzle;
      }
      continue;
    }
    Result<Puzzle> read = readPuzzleArgument(file);
    if (!read.ok())
      job.loadError = read.error();
    else
      job.puzzle = read.value();
  }

  if (!options.json) standardOutput().writeLine(solveTableHeader());
  ProgressBar progress(stderr, static_cast<int>(jobs.size()));
  const auto start = std::chrono::steady_clock::now();
  InOrderRun run;
  run.count = static_cast<int>(jobs.size());
  run.threads = options.jobs;
  // The workers capture the locals of this function by reference, which holds because runInOrder
  // is called while they are alive. Each call writes only to the Job of its own item, so the Jobs
  // need no lock.
  run.makeWorker = [&]() -> std::function<void(int)> {
    return [&](int item) {
      Job& job = jobs[static_cast<std::size_t>(item)];
      // An unreadable file is not solved, but its failure line is still printed by deliver.
      if (!job.puzzle) return;
      job.report = solveAndReport(*job.puzzle, options.logic, options.switches);
      if (options.explain) job.explanation = explanationOf(*job.puzzle, options);
    };
  };
  run.deliver = [&](int item) {
    // The bar is wiped first so that it does not mix with the result lines when both go to one
    // terminal.
    progress.clear();
    const Job& job = jobs[static_cast<std::size_t>(item)];
    if (options.explain) standardOutput().write(job.explanation);
    standardOutput().writeLine(outputLine(options, job));
  };
  run.tick = [&](int done) {
    // Nothing is drawn once all are done, or a finished bar would come back after the last line.
    // Otherwise, with 5 puzzles and 2 done, 3 count as queued.
    if (done == run.count) return;
    GradeProgress figures;
    figures.puzzles = run.count;
    figures.puzzlesDone = done;
    figures.solvesDone = done;
    figures.solvesQueued = run.count - done;
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    progress.show(figures);
  };
  runInOrder(run);
  progress.clear();
  bool allLoaded = true;
  for (const Job& job : jobs) allLoaded = allLoaded && job.puzzle.has_value();
  if (!options.walkthrough.empty() && allLoaded) {
    const Job& job = jobs.front();
    // Solves once more, because a Job keeps the explanation only as text and not the records that
    // the drawing needs.
    const Result<void> written = writeWalkthrough(walkthroughTitle(job.file), *job.puzzle,
                                                  explainedSolve(*job.puzzle, options), options.walkthrough);
    if (!written.ok()) {
      std::fprintf(stderr, "killer-sudoku solve: %s\n", written.error().c_str());
      return standardOutput().exitStatus(ExitStatus::Failed);
    }
  }
  // Only loading decides the status here: a puzzle that the logic cannot finish still counts as
  // Ok.
  return standardOutput().exitStatus(allLoaded ? ExitStatus::Ok : ExitStatus::Failed);
}

}  // namespace ks
