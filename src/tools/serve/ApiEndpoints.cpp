/*
 * Answers the JSON requests of the serve tool, one function per endpoint, looked up by name in
 * kEndpoints. Each handler unwraps its request fields with KS_TAKE, which returns the first error
 * at once, then calls the same solving, checking or drawing code as the commands and shapes the
 * result as JSON. Handlers keep no state between requests; those that need a solver state copy one
 * from PreparedPuzzles and work on the copy.
 */
#include "tools/serve/ApiEndpoints.h"

#include <chrono>
#include <memory>

#include "core/Cell.h"
#include "core/DeductionLog.h"
#include "display/BoardPictureRender.h"
#include "display/RecordPicture.h"
#include "explain/CellNames.h"
#include "explain/ExplanationJson.h"
#include "explain/ExplanationText.h"
#include "formats/FormatTable.h"
#include "solve/CubeLine.h"
#include "solve/Grading.h"
#include "solve/Position.h"
#include "solve/Rating.h"
#include "solve/SolveLoop.h"
#include "tools/check/CheckJson.h"
#include "tools/check/CheckPuzzle.h"
#include "tools/generate/GenerateRequestParse.h"
#include "tools/generate/GeneratedReport.h"
#include "tools/generate/PuzzleGenerator.h"
#include "tools/grade/GradeOutput.h"
#include "tools/hint/HintJson.h"
#include "tools/hint/HintModel.h"
#include "tools/hint/HintText.h"
#include "tools/serve/Base64.h"
#include "tools/serve/PreparedPuzzles.h"
#include "tools/solve/SolveOutput.h"
#include "tools/solve/SolveReport.h"

namespace ks {

namespace {

using nlohmann::json;

// Unwraps a field's result into `into`, or leaves the function with its error.
#define KS_TAKE(into, expression)                      \
  auto into##Result = (expression);                    \
  if (!into##Result.ok()) return into##Result.error(); \
  auto& into = into##Result.value()

// Scans the board row by row for each cage, so the cell names come in reading order. Cage numbers
// start at 1, and a number without cells is left out of the list.
json cageList(const Puzzle& puzzle) {
  json cages = json::array();
  for (int cage = 1; cage <= puzzle.cageCount; ++cage) {
    json cells = json::array();
    for (int row = 0; row < kSide; ++row)
      for (int column = 0; column < kSide; ++column)
        if (puzzle.cageMap.at(column, row) == cage) cells.push_back(Cell::fromIndex(cellIndex(column, row)).name());
    if (!cells.empty()) cages.push_back({{"cage", cage}, {"sum", puzzle.cageSums[cage]}, {"cells", cells}});
  }
  return cages;
}

// The two failures differ in status: 400 for a format name nobody knows, 422 for a known format
// whose writer refuses this puzzle.
ApiResult<std::string> puzzleAs(const Puzzle& puzzle, std::string_view formatName) {
  const FormatInfo* info = findFormat(formatName);
  if (!info) return ApiError{400, "to: no format called " + std::string(formatName)};
  WriteResult written = info->write(puzzle);
  if (!written.ok()) return ApiError{422, written.error()};
  return std::move(written).value();
}

ApiResult<json> answerParse(const json& request, PreparedPuzzles&) {
  // KS_TAKE binds a reference into a local result variable, so the name stays valid to the end of
  // the enclosing block, and the macro cannot serve as the lone body of an if.
  KS_TAKE(imported, requestPuzzle(request));
  KS_TAKE(to, requestString(request, "to"));
  // The cages text names the puzzle (the page keeps progress under it); only a PuzzleFile holds every puzzle
  // the program loads (a sum of 0, a cage number without cells), so that one stands in when cages cannot.
  ApiResult<std::string> cages = puzzleAs(imported.puzzle, "cages");
  if (!cages.ok()) cages = puzzleAs(imported.puzzle, "puzzlefile");
  KS_TAKE(cagesText, std::move(cages));
  KS_TAKE(format, requestFormat(request));
  // A format given in the request wins over detection, though value_or evaluates detectFormat
  // either way. get_ref throws unless "puzzle" is a string, so this line has to stay after the
  // successful requestPuzzle.
  const FormatId detected = format.value_or(detectFormat(request["puzzle"].get_ref<const std::string&>()));
  json answer = {{"format", formatInfo(detected).name},
                 {"cages", cageList(imported.puzzle)},
                 {"warnings", imported.warnings},
                 {"puzzle", cagesText}};
  json formats = json::array();
  for (const FormatInfo& info : formatTable()) formats.push_back(info.name);
  answer["formats"] = formats;
  if (to) {
    KS_TAKE(converted, puzzleAs(imported.puzzle, *to));
    answer["to"] = *to;
    answer["text"] = converted;
  }
  return answer;
}

// Gives null without a contradiction, the cell's name when one is set, and otherwise the digit
// with its unit; a negative cell index marks that last case.
json contradictionJson(const std::optional<Contradiction>& contradiction) {
  if (!contradiction) return nullptr;
  if (contradiction->cell >= 0) return {{"cell", Cell::fromIndex(contradiction->cell).name()}};
  return {{"digit", contradiction->digit}, {"unit", unitName(contradiction->unit)}};
}

// The fields of `solve --json` that come from the records (steps, techniques, hardest, rating) only when the
// records are asked for ("explain": true, as --explain): they cost more than the solve itself.
ApiResult<json> answerSolve(const json& request, PreparedPuzzles& puzzles) {
  KS_TAKE(imported, requestPuzzle(request));
  KS_TAKE(switches, requestSwitches(request));
  KS_TAKE(progress, requestProgress(request, imported.puzzle));
  KS_TAKE(logic, requestLogic(request));
  KS_TAKE(explain, requestFlag(request, "explain"));
  // A copy, because placing the progress and solving change the state in place and the prepared
  // one must stay as it is for later requests.
  auto state = std::make_unique<SolverState>(*puzzles.prepared(imported.puzzle));
  placeProgress(*state, progress);
  state->switches = switches;
  // Taken after the progress is placed and before solving, as the solve overwrites the cube.
  const std::string start = cubeLine(state->cube);
  std::optional<DeductionLog> log;
  // The log is built from the starting position, so it has to come after placeProgress and before
  // the first pass.
  if (explain) log.emplace(*state);
  const int passes = log ? solveFromPositionReporting(*state, *log, logic) : solveFromPosition(*state, logic);
  const std::optional<Contradiction> contradiction = findContradiction(*state);
  int placed = 0;
  for (std::uint8_t digit : state->cube.placedCells()) placed += digit != 0 ? 1 : 0;
  json answer = {{"start", start},
                 {"cube", cubeLine(state->cube)},
                 {"candidates_left", countCandidates(*state)},
                 {"placed", placed},
                 {"passes", passes},
                 {"fatal", contradiction.has_value()},
                 {"contradiction", contradictionJson(contradiction)}};
  if (!log) return answer;
  SolveReport report;
  // A full board alone is not enough: one with a contradiction counts as unsolved.
  report.solved = placed == kCells && !contradiction;
  report.candidatesLeft = countCandidates(*state);
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      report.open[row * kSide + column] = state->cube.openMask(column, row);
  json records = json::array();
  for (const DeductionRecord& record : log->records()) {
    // The counts must be complete before hardestTechnique and ratingOf read them below.
    ++report.uses[static_cast<std::size_t>(record.technique)];
    json entry = recordJson(1, record);
    entry["text"] = recordText(record);
    records.push_back(std::move(entry));
  }
  report.steps = static_cast<int>(log->records().size());
  report.hardest = hardestTechnique(report.uses);
  report.rating = ratingOf(report.uses, report.solved);
  const json asTheCommandWrites = solveJson("request", report);
  // solveJson expects a file name and a time, which a request does not have, so those two fields
  // are dropped. Any other field it shares with the answer replaces the value set above.
  for (const auto& [field, value] : asTheCommandWrites.items())
    if (field != "file" && field != "ms") answer[field] = value;
  answer["records"] = std::move(records);
  return answer;
}

ApiResult<json> answerCheck(const json& request, PreparedPuzzles&) {
  KS_TAKE(imported, requestPuzzle(request));
  KS_TAKE(progress, requestProgress(request, imported.puzzle));
  const CheckReport report = checkPuzzle("request", imported, kExactSearchSeconds);
  json answer = reportAsJson(report);
  answer.erase("file");
  // The user's digits that differ from the one solution; nothing to compare with otherwise.
  json wrong = json::array();
  // Empty cells, stored as 0, are no mistakes: a 5 where the solution has 7 is listed, a 0 is not.
  // With any other verdict the list stays empty, which does not mean the digits are right.
  if (report.verdict == CheckVerdict::Unique)
    for (int row = 0; row < kSide; ++row)
      for (int column = 0; column < kSide; ++column) {
        const int cell = cellIndex(column, row);
        if (progress.placed[cell] != 0 && progress.placed[cell] != report.solutions[0][cell])
          wrong.push_back(Cell::fromIndex(cell).name());
      }
  answer["wrong"] = wrong;
  return answer;
}

// GradingSearch works in rounds: it offers switch sets, each is solved, and the outcomes decide
// what it offers next, until it is finished. The deadline is tested before each solve and does not
// interrupt one, so an answer can take somewhat longer than the limit.
ApiResult<json> answerGrade(const json& request, PreparedPuzzles& puzzles) {
  KS_TAKE(imported, requestPuzzle(request));
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::duration<double>(kGradeSeconds);
  auto state = std::make_unique<SolverState>(*puzzles.prepared(imported.puzzle));
  GradingSearch search;
  std::vector<SolveOutcome> outcomes;
  while (!search.finished()) {
    // record must get the outcomes of this round alone, in the order the sets were offered.
    outcomes.clear();
    for (SwitchSet set : search.round()) {
      if (std::chrono::steady_clock::now() > deadline)
        return ApiError{422, "grading gave up after " + std::to_string(static_cast<int>(kGradeSeconds)) + " s"};
      outcomes.push_back(solveWithSwitches(*state, set));
    }
    search.record(outcomes);
  }
  // Braced initialisers are evaluated left to right, so the milliseconds are taken before
  // solveAndReport runs for the rating and leave that extra solve out. It also falls outside the
  // deadline.
  PuzzleGrade grade{search.result(),
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), false,
                    kGradeSeconds, solveAndReport(imported.puzzle, Logic::Killer, kAllSwitches).rating};
  json answer = gradeJson("request", grade);
  answer.erase("file");
  return answer;
}

// The hint of `hint --json`; the exact solve behind the mistakes has the same limit as check's.
ApiResult<json> answerHint(const json& request, PreparedPuzzles&) {
  KS_TAKE(imported, requestPuzzle(request));
  KS_TAKE(progress, requestProgress(request, imported.puzzle));
  KS_TAKE(level, requestNumber(request, "level", kMinHintLevel, kMaxHintLevel));
  KS_TAKE(logic, requestLogic(request));
  KS_TAKE(apply, requestFlag(request, "apply"));
  // Level and apply play no part in finding the hint; they only shape its JSON, so the same
  // position gives the same request to makeHint at every level.
  const Hint hint = makeHint(imported.puzzle, progress, HintOptions{logic, kExactSearchSeconds});
  return json(hintJson(hint, static_cast<int>(level.value_or(kMinHintLevel)), apply));
}
// Puzzle `index` of `seed` for a level, a technique or a switch set, as one line of `generate --json`. The
// time a request may take is capped whatever it asks for.
ApiResult<json> answerGenerate(const json& request, PreparedPuzzles&) {
  KS_TAKE(level, requestString(request, "level"));
  KS_TAKE(needs, requestString(request, "needs"));
  KS_TAKE(switches, requestSwitchNames(request));
  KS_TAKE(logic, requestString(request, "logic"));
  KS_TAKE(seed, requestNumber(request, "seed", 0, kLargestSeed));
  KS_TAKE(index, requestNumber(request, "index", 0, kLargestSeed));
  GenerateWords words;
  words.level = level;
  words.needs = needs;
  words.switches = switches;
  words.logic = logic;
  // Set from the constant and not from a request field, which is what keeps the time capped.
  words.timeoutSeconds = kGenerateSeconds;
  Result<GenerateRequest> asked = requestFrom(words);
  if (!asked.ok()) return ApiError{422, asked.error()};
  // Without a seed or an index the request means puzzle 0 of seed 1.
  const auto seedValue = static_cast<std::uint64_t>(seed.value_or(1));
  const auto indexValue = static_cast<std::uint64_t>(index.value_or(0));
  PuzzleGenerator generator(asked.value());
  const GenerateOutcome outcome = generator.make(seedValue, indexValue);
  if (!outcome)
    return ApiError{422, "gave up after " + std::to_string(outcome.error().tries) + " tries in " +
                             std::to_string(static_cast<int>(kGenerateSeconds)) + " s"};
  LogicCheck check;
  const PuzzleReport report = reportOn(seedValue, indexValue, outcome.value(), asked.value().target, check);
  // Parsing the command's own output line keeps the fields here the same as those it writes.
  return json::parse(puzzleJsonLine(report));
}
// The board as `picture` draws it, with the user's digits and, when asked for, the position's candidates.
ApiResult<json> answerPicture(const json& request, PreparedPuzzles& puzzles) {
  KS_TAKE(imported, requestPuzzle(request));
  KS_TAKE(progress, requestProgress(request, imported.puzzle));
  KS_TAKE(kindName, requestString(request, "kind"));
  KS_TAKE(candidates, requestFlag(request, "candidates"));
  const std::string name = kindName.value_or("svg");
  const std::optional<PictureKind> kind = pictureKindOf("picture." + name);
  // pictureKindOf judges a file name by its extension, hence the "picture." put in front. A kind
  // such as "x.svg" would pass as "picture.x.svg", so any dot in it is refused.
  if (!kind || name.find('.') != std::string::npos) return ApiError{400, "kind: svg, png or pdf expected"};
  BoardPicture picture;
  picture.puzzle = imported.puzzle;
  picture.digits = progress.placed;
  if (candidates) {
    const auto position = std::make_unique<SolverState>(*puzzles.prepared(imported.puzzle));
    placeProgress(*position, progress);
    // Replaces the whole picture, including the puzzle and digits set above, with what the cube
    // holds once the progress is placed.
    picture = pictureOfCube(imported.puzzle, position->cube);
  }
  Result<std::string> bytes = renderBoardPicture(picture, *kind);
  if (!bytes.ok()) return ApiError{422, bytes.error()};
  // SVG is text and fits in a JSON string as it is; PNG and PDF are binary, which JSON strings
  // cannot carry, so they go as base64.
  if (*kind == PictureKind::Svg) return json{{"kind", name}, {"svg", bytes.value()}};
  return json{{"kind", name}, {"base64", base64(bytes.value())}};
}

// All handlers share one signature so that they fit this table, which is why some take a
// PreparedPuzzles they do not use.
constexpr ApiEndpoint kEndpoints[] = {
    {"parse", answerParse}, {"solve", answerSolve},       {"hint", answerHint},       {"check", answerCheck},
    {"grade", answerGrade}, {"generate", answerGenerate}, {"picture", answerPicture},
};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run, as do the pointers
// findApiEndpoint returns.
std::span<const ApiEndpoint> apiEndpoints() { return kEndpoints; }

// The name must match exactly, including case; an unknown one gives null, which the caller has to
// test.
const ApiEndpoint* findApiEndpoint(std::string_view name) {
  for (const ApiEndpoint& endpoint : kEndpoints)
    if (endpoint.name == name) return &endpoint;
  return nullptr;
}

}  // namespace ks
