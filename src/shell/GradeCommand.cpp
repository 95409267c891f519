/*
 * Loads every named puzzle first, then grades those that loaded and prints one line per file, in
 * command-line order, as a tab-separated table or as JSON. The rows cover all files but the puzzle
 * list holds only the loaded ones, so a row's index ties it to the grade that arrives through the
 * observer. Rows go to standard output and progress to standard error. The exit status is 1 when a
 * file failed to load and 2 for an unusable command line; a puzzle that the techniques cannot
 * solve leaves it at 0.
 */
#include "shell/GradeCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "shell/GradeRun.h"
#include "shell/ProgressBar.h"
#include "shell/PuzzleArgument.h"

namespace ks {

namespace {

// Limits the sets written per puzzle in both formats; sets_total still gives the full number.
constexpr std::size_t kListedSets = 20;
constexpr const char* kNotSolved = "not solved by the fourteen techniques";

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

std::vector<std::string> namesOf(SwitchSet set) {
  std::vector<std::string> names;
  for (const SwitchInfo& info : kSwitchTable)
    if (contains(set, info.id)) names.emplace_back(switchName(info));
  return names;
}

std::string setText(SwitchSet set) {
  std::string text = "{";
  // A size above 1 means that a name already follows the brace, so a comma is due.
  for (const std::string& name : namesOf(set)) text += (text.size() > 1 ? "," : "") + name;
  return text + "}";
}

// Both formats round here and so show the same figure: 12.34 becomes 123.4, then 123, then 12.3.
double roundedMilliseconds(double ms) { return std::round(ms * 10) / 10; }

std::string millisecondsText(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", roundedMilliseconds(ms));
  return text;
}

// The result is a view into result.sets and must not outlive it. The minimum is needed because
// first() may not ask for more elements than there are.
std::span<const SwitchSet> listedSets(const GradeResult& result) {
  return std::span(result.sets).first(std::min(result.sets.size(), kListedSets));
}

const char* kTableHeader =
    "file\tsolved_all\tcandidates_left\tpasses\tmin_switches\tsets\tsets_total\tcommon\tsolves\tms";

std::string tableRow(const std::string& file, const PuzzleGrade& grade) {
  const GradeResult& result = grade.result;
  std::string row = file + "\t" + (result.allOn.solved ? "yes" : "no") + "\t" +
                    std::to_string(result.allOn.candidatesLeft) + "\t" + std::to_string(result.allOn.passes) + "\t";
  if (result.minSwitches) {
    std::string sets;
    for (SwitchSet set : listedSets(result)) sets += (sets.empty() ? "" : " ") + setText(set);
    if (result.sets.size() > kListedSets) sets += " ...";
    row += std::to_string(*result.minSwitches) + "\t" + sets + "\t" + std::to_string(result.sets.size()) + "\t" +
           setText(result.common);
  } else {
    // Fills the same four columns as the branch above, with the reason in the place of the sets,
    // so every row keeps ten columns.
    row += std::string("-\t") + kNotSolved + "\t0\t-";
  }
  return row + "\t" + std::to_string(result.solves) + "\t" + millisecondsText(grade.milliseconds);
}

// The load error also stands in the sets column, the sixth of the ten.
std::string failureRow(const Row& row) { return row.file + "\t-\t-\t-\t-\t" + *row.loadError + "\t-\t-\t0\t-"; }

nlohmann::json jsonRow(const std::string& file, const PuzzleGrade& grade) {
  const GradeResult& result = grade.result;
  nlohmann::json sets = nlohmann::json::array();
  for (SwitchSet set : listedSets(result)) sets.push_back(namesOf(set));
  // A list of pairs that each start with a string becomes a JSON object. Without a minimum,
  // min_switches and common are null, which a reader can tell from an empty list.
  return {{"file", file},
          {"solved_all", result.allOn.solved},
          {"candidates_left", result.allOn.candidatesLeft},
          {"passes", result.allOn.passes},
          {"min_switches", result.minSwitches ? nlohmann::json(*result.minSwitches) : nlohmann::json(nullptr)},
          {"sets", sets},
          {"sets_total", result.sets.size()},
          {"common", result.minSwitches ? nlohmann::json(namesOf(result.common)) : nlohmann::json(nullptr)},
          {"solves", result.solves},
          {"ms", roundedMilliseconds(grade.milliseconds)}};
}

// A null grade means that the row failed to load, the one case in which loadError may be
// dereferenced.
std::string outputLine(const GradeOptions& options, const Row& row, const PuzzleGrade* grade) {
  if (options.json) {
    if (!grade) return nlohmann::json{{"file", row.file}, {"error", *row.loadError}}.dump();
    return jsonRow(row.file, *grade).dump();
  }
  return grade ? tableRow(row.file, *grade) : failureRow(row);
}

// 2 and a one-line reason for a command line it cannot use; 0 when the grading should go ahead.
int parseGradeOptions(int argc, const char* const* argv, GradeOptions& options) {
  CLI::App app{"Grade puzzles: the smallest sets of technique switches that solve each one.", "killer-sudoku grade"};
  app.add_option("PUZZLE", options.files, "Puzzle files")->required();
  app.add_flag("--json", options.json, "One JSON object per file and line instead of the table");
  // hardware_concurrency() may return 0 when the number is unknown, and the default must be at
  // least one thread.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  options.jobs = static_cast<int>(cores);
  app.add_option("--jobs", options.jobs, "Threads that solve (default: the number of cores)")
      ->check(CLI::Range(1, 1024))
      ->type_name("N");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    // Tells the caller that the help was the whole job: it turns -1 into exit status 0, whereas 0
    // from here would start the grading.
    return -1;
  } catch (const CLI::ParseError& error) {
    std::string reason = error.what();
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    std::fprintf(stderr, "killer-sudoku grade: %s (see --help)\n", reason.c_str());
    return 2;
  }
  return 0;
}

}  // namespace

int runGradeCommand(int argc, const char* const* argv) {
  GradeOptions options;
  if (int status = parseGradeOptions(argc, argv, options)) return status < 0 ? 0 : status;

  std::vector<Row> rows;
  std::vector<Puzzle> puzzles;
  for (const std::string& file : options.files) {
    PuzzleArgumentResult read = readPuzzleArgument(file);
    if (auto* error = std::get_if<PuzzleArgumentError>(&read)) {
      rows.push_back(Row{file, error->message, 0});
    } else {
      // The size before the push is the index the puzzle is about to get: for a good, a bad and a
      // good file the loaded rows get 0 and 1.
      rows.push_back(Row{file, std::nullopt, puzzles.size()});
      puzzles.push_back(std::get<Puzzle>(read));
    }
  }

  ProgressBar progress(stderr, static_cast<int>(options.files.size()));
  std::size_t printed = 0;
  // Prints the rows that are ready, in order: a load failure at once, a graded file when its grade comes.
  const auto printReadyRows = [&](std::size_t index, const PuzzleGrade* grade) {
    progress.clear();
    // The position is shared by all calls and only moves forward, so no row is printed twice.
    for (; printed < rows.size(); ++printed) {
      const Row& row = rows[printed];
      const bool loaded = !row.loadError;
      // A loaded row holds back all later ones until its own grade comes. A grade offered before
      // its turn is not kept, so grades have to arrive in index order.
      if (loaded && (!grade || row.puzzleIndex != index)) break;
      std::printf("%s\n", outputLine(options, row, loaded ? grade : nullptr).c_str());
      // One grade serves one row. Clearing it lets load failures right after that row print too,
      // and stops at the next loaded one.
      if (loaded) grade = nullptr;
    }
    // Without the flush, rows sent to a pipe or file would wait in the buffer while later puzzles
    // are solved.
    std::fflush(stdout);
  };

  if (!options.json) std::printf("%s\n", kTableHeader);
  GradeObserver observer;
  observer.graded = [&](std::size_t index, const PuzzleGrade& grade) { printReadyRows(index, &grade); };
  observer.tick = [&](const GradeProgress& figures) { progress.show(figures); };
  // Prints the load failures ahead of the first loaded file before any solving; if nothing loaded,
  // that is all rows.
  printReadyRows(0, nullptr);
  gradePuzzles(puzzles, options.jobs, observer);
  progress.clear();

  const bool allLoaded =
      std::none_of(rows.begin(), rows.end(), [](const Row& row) { return row.loadError.has_value(); });
  return allLoaded ? 0 : 1;
}

}  // namespace ks
