/*
 * Runs a batch of puzzle generation from the command line to the exit status. The options are
 * parsed, their words are turned into a request, and generatePuzzles reports back through two
 * callbacks, one for finished or abandoned puzzles and one for progress. Finished puzzles go to a
 * PuzzleSink, which prints them, gathers them for one file or writes a file for each. finish must
 * follow the last add, because a single output file is written there. Two flags collect failures
 * on the way and decide the status at the end.
 */
#include "tools/generate/GenerateCommand.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/ExitStatus.h"
#include "io/Output.h"
#include "io/OutputFile.h"
#include "io/WholeFile.h"
#include "tools/SubCommandLine.h"
#include "tools/generate/GenerateRequestParse.h"
#include "tools/generate/GenerateRun.h"
#include "tools/grade/ProgressBar.h"
#include "tools/grade/SolvePool.h"

namespace ks {

namespace {

// The words stay as typed until requestFrom checks them, while the other fields are converted by
// the parser. Defaults set here hold for options that are not given, except jobs, which the parser
// sets to the core count.
struct GenerateOptions {
  GenerateWords words;
  int count = 1;
  std::uint64_t seed = 1;
  std::uint64_t start = 0;
  std::string to = "puzzlefile";
  bool json = false;
  std::optional<std::string> output;
  int jobs = 1;
};

// Prints the reason and returns the exit code. PuzzleSink uses it in comma expressions, where the
// code is dropped and false is returned.
int refuse(ExitStatus status, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku generate: %s\n", message.c_str());
  return exitCode(status);
}

// Where the puzzles go: standard output as they come, one file for all (written whole at the end), or one
// file per puzzle in a folder (-o DIR/, or a folder that exists).
class PuzzleSink {
 public:
  // Keeps a reference to the options, which must outlive the sink.
  PuzzleSink(const GenerateOptions& options) : options_(options) {
    if (options.output) {
      // A trailing slash means a folder even if none exists yet; a name without one counts as a
      // folder only if it is one already.
      folder_ = options.output->ends_with('/') || std::filesystem::is_directory(*options.output);
    }
  }

  // False after a write that failed (said on standard error).
  bool add(const PuzzleReport& report) {
    std::string text;
    if (options_.json) {
      text = puzzleJsonLine(report) + '\n';
    } else {
      Result<std::string> written = puzzleText(report, findFormat(options_.to)->id);
      if (!written) return refuse(ExitStatus::Failed, written.error()), false;
      text = written.value();
    }
    if (folder_) {
      std::error_code error;
      // The error is not looked at here, since a folder that could not be made shows up as a
      // failed write below.
      std::filesystem::create_directories(*options_.output, error);  // an existing folder is fine
      // Seed and index together tell the files of a batch apart: seed 1, index 5 gives 1-5.txt, or
      // 1-5.jsonl with --json.
      const std::string name =
          std::to_string(report.seed) + "-" + std::to_string(report.index) + (options_.json ? ".jsonl" : ".txt");
      const std::string path = (std::filesystem::path(*options_.output) / name).string();
      const Result<void> done = writeWholeFile(path, text);
      if (!done) return refuse(ExitStatus::Usage, cannotWrite(path, done.error())), false;
      return true;
    }
    // Puzzle texts one after the other are told apart by a blank line; JSON Lines need none.
    if (!options_.json && written_ > 0) text = '\n' + text;
    // Counts texts for the shared outputs alone, as the folder case has returned by now; the first
    // text therefore gets no blank line before it.
    ++written_;
    if (options_.output) {
      whole_ += text;
      return true;
    }
    return standardOutput().write(text);
  }

  // Has work to do only for a single output file; standard output and folder files were written in
  // add.
  bool finish() {
    if (!options_.output || folder_) return true;
    const Result<void> done = writeWholeFile(*options_.output, whole_);
    if (!done) return refuse(ExitStatus::Usage, cannotWrite(*options_.output, done.error())), false;
    return true;
  }

 private:
  const GenerateOptions& options_;
  bool folder_ = false;
  int written_ = 0;
  // Holds the texts of all puzzles in memory until finish when the output is one file.
  std::string whole_;
};

std::optional<int> parseGenerateOptions(int argc, const char* const* argv, GenerateOptions& options) {
  CLI::App app{
      "Generate killer puzzles with one solution each, of a level, a needed technique or an exact set of "
      "switches. Puzzle K of seed S is the same on every machine and for every --jobs and --start.",
      "killer-sudoku generate"};
  GenerateWords& words = options.words;
  std::vector<std::string> formats;
  for (const FormatInfo& format : formatTable()) formats.emplace_back(format.name);
  app.add_option("--count", options.count, "Puzzles to make (default 1)")->check(CLI::Range(1, 100000000));
  app.add_option("--seed", options.seed, "Seed of the batch (default 1)");
  app.add_option("--start", options.start,
                 "Index of the first puzzle (default 0): --start 5000 --count 1000 makes "
                 "puzzles 5000 to 5999 of the seed");
  auto* level = app.add_option("--level", words.level, "easy, medium, hard, expert or extreme: what a solve needs")
                    ->type_name("L");
  auto* needs =
      app.add_option(
             "--needs", words.needs,
             "A switch the puzzle cannot be solved without (the other thirteen on), or a technique of the killer "
             "tier (--logic killer or all) the rest of that logic cannot do without")
          ->type_name("TECHNIQUE");
  auto* switches =
      app.add_option("--switches", words.switches, "Solved by exactly these switches (b1,np,io) and by no set of fewer")
          ->type_name("SET");
  // excludes works in both directions, so these two lines cover the three pairs among --level,
  // --needs and --switches.
  level->excludes(needs)->excludes(switches);
  needs->excludes(switches);
  app.add_option("--logic", words.logic, "panel, killer or all: the techniques a solve may use")->type_name("L");
  app.add_option("--cages", words.cages, "Cage count MIN-MAX (default 18-26; easy 20-26)")->type_name("MIN-MAX");
  app.add_option("--max-cage", words.maxCage,
                 "Most cells in a cage (default 5; 9 when --cages asks for fewer cages than that allows)")
      ->type_name("N");
  app.add_option("--givens", words.givens, "Cages of one cell, that is given digits (default 0)")->type_name("N");
  app.add_option("--symmetry", words.symmetry, "Symmetry of the cage layout: none, rotate or mirror (default none)");
  app.add_option("--to", options.to, "Format of each puzzle (default puzzlefile)")
      ->check(CLI::IsMember(formats))
      ->type_name("FORMAT");
  app.add_flag("--json", options.json, "One JSON object per puzzle and line instead of puzzle texts");
  app.add_option("-o,--output", options.output, "Write to FILE, or one file per puzzle into DIR/")
      ->type_name("FILE|DIR/");
  // Must be set before parsing, which overwrites it only when --jobs is given.
  options.jobs = availableCores();
  app.add_option("--jobs", options.jobs, "Threads that generate (default: the number of cores)")
      ->check(CLI::Range(1, 1024))
      ->type_name("N");
  app.add_option("--timeout", words.timeoutSeconds, "Seconds per puzzle before giving up (default 60)")
      ->type_name("SECONDS");
  return parseSubCommandLine(app, argc, argv);
}

}  // namespace

int runGenerateCommand(int argc, const char* const* argv) {
  GenerateOptions options;
  if (std::optional<int> status = parseGenerateOptions(argc, argv, options)) return *status;
  Result<GenerateRequest> request = requestFrom(options.words);
  // Words that parse as options can still make no valid request; this is found before the sink
  // exists or a puzzle is generated.
  if (!request) return refuse(ExitStatus::Usage, request.error());

  GenerateBatch batch{request.value(), options.seed, options.start, options.count, options.jobs};
  PuzzleSink sink(options);
  ProgressBar progress(stderr, options.count);
  bool allMade = true, allWritten = true;
  GenerateObserver observer;
  observer.made = [&](int offset, const GenerateResult& result) {
    // The bar and the messages share standard error, so the bar is removed before anything else is
    // printed.
    progress.clear();
    if (result) {
      // After the first failed add the && skips the sink for later puzzles, so nothing more is
      // added.
      allWritten = allWritten && sink.add(result.value());
      return;
    }
    allMade = false;
    // The offset counts within this batch and the index within the seed: offset 3 with --start
    // 5000 is puzzle 5003.
    const std::uint64_t index = options.start + static_cast<std::uint64_t>(offset);
    std::fprintf(stderr, "killer-sudoku generate: seed %llu #%llu: gave up after %d tries in %g s\n",
                 static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(index),
                 result.error().tries, options.words.timeoutSeconds);
  };
  observer.tick = [&](const GradeProgress& figures) { progress.show(figures); };
  generatePuzzles(batch, observer);
  progress.clear();
  // finish stands first so that it runs even after a failed add, and a single file still gets the
  // puzzles gathered until then.
  allWritten = sink.finish() && allWritten;
  // A failed add or finish outranks puzzles that were given up, so the status is Usage even when
  // both happened.
  if (!allWritten) return standardOutput().exitStatus(ExitStatus::Usage);
  return standardOutput().exitStatus(allMade ? ExitStatus::Ok : ExitStatus::Failed);
}

}  // namespace ks
