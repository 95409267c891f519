// The explanation is complete and true: for every sample puzzle and several key sequences, the program's
// JSON records of each solve, replayed from all digits open, give exactly the cube line of that solve.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/TechniqueSwitches.h"

namespace ks {
namespace {

using nlohmann::json;

struct ProgramRun {
  std::string out;
  int status = -1;
};

// Keys are letters only, so they can stand in the shell command as they are.
ProgramRun runProgram(const std::string& arguments, const std::string& keys) {
  std::string command = "printf '%s' '";
  command.append(keys).append("' | '").append(KS_BINARY).append("' ").append(arguments).append(" 2>/dev/null");
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), got);
  run.status = pclose(pipe);
  return run;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// "r4c1" -> the index of that cell in a cube line (reading order).
int readingIndex(const std::string& cell) { return (cell[1] - '1') * 9 + (cell[3] - '1'); }

// The cube line of all digits open, with the records applied in order.
struct Replay {
  std::array<std::string, 81> cells;
  Replay() { cells.fill("0111111111"); }
  void apply(const json& record) {
    for (const json& entry : record["removed"]) {
      std::string& cell = cells[static_cast<std::size_t>(readingIndex(entry["cell"]))];
      for (int d : entry["digits"]) {
        EXPECT_EQ(cell[static_cast<std::size_t>(d)], '1') << "a record removes what was gone: " << record.dump();
        cell[static_cast<std::size_t>(d)] = '0';
      }
    }
    if (!record["placed"].is_null())
      cells[static_cast<std::size_t>(readingIndex(record["placed"]["cell"]))][0] =
          static_cast<char>('0' + record["placed"]["digit"].get<int>());
  }
  std::string line() const {
    std::string out;
    for (const std::string& cell : cells) {
      if (!out.empty()) out += ' ';
      out += cell;
    }
    return out;
  }
};

// The arguments that open a sample puzzle headless.
std::string sampleArguments(const std::string& puzzle) {
  std::string arguments = "'";
  arguments.append(KS_SOURCE_DIR).append("/puzzles/").append(puzzle).append("' --headless");
  return arguments;
}

// Replays every solve of one run and compares it with the cube line printed after its records.
void expectReplaysMatch(const std::string& puzzle, const std::string& keys, const std::string& logic = "") {
  const ProgramRun run = runProgram(sampleArguments(puzzle) + " --cube --explain-json" + logic, keys);
  ASSERT_EQ(run.status, 0) << puzzle << " keys " << keys;
  Replay replay;
  int solves = 0;
  bool summarySeen = false;
  for (const std::string& line : linesOf(run.out)) {
    if (line.empty() || line[0] != '{') {
      ASSERT_TRUE(summarySeen) << "a cube line before the summary of its solve";
      EXPECT_EQ(replay.line(), line) << puzzle << " keys '" << keys << "' solve " << solves;
      replay = Replay();
      summarySeen = false;
      continue;
    }
    const json object = json::parse(line);
    if (object.contains("summary")) {
      ++solves;
      EXPECT_EQ(object["solve"], solves);
      summarySeen = true;
      continue;
    }
    EXPECT_EQ(object["solve"], solves + 1);
    replay.apply(object);
  }
  std::size_t switchKeys = 0;
  for (char key : keys) switchKeys += switchForKey(key) || key == 'a' ? 1 : 0;
  EXPECT_EQ(solves, static_cast<int>(1 + switchKeys)) << puzzle;
}

std::vector<std::string> keySequences() {
  std::vector<std::string> sequences{"", "a", "pa"};
  std::mt19937 rng(5);
  for (int i = 0; i < 4; ++i) {
    std::string keys;
    for (int k = 0; k < 5; ++k) keys += kSwitchTable[rng() % kSwitchTable.size()].key;
    sequences.push_back(keys);
  }
  return sequences;
}

TEST(ExplainReplay, EveryRecordedSolveOfEverySampleReplaysToItsCubeLine) {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KS_SOURCE_DIR) / "puzzles")) {
    if (entry.path().extension() != ".txt") continue;
    for (const std::string& keys : keySequences()) expectReplaysMatch(entry.path().filename().string(), keys);
  }
}

// The killer tier's records replay the same way, on the samples and on hard puzzles where the tier does most,
// forcing on one of them (a second a solve there with the sanitizers).
TEST(ExplainReplay, EveryRecordedSolveWithTheKillerTierReplaysToItsCubeLine) {
  for (const char* puzzle : {"sample.txt", "mixed.txt", "large-cages.txt"})
    for (const char* logic : {" --logic killer", " --logic all"}) expectReplaysMatch(puzzle, "pa", logic);
  for (const char* puzzle : {"hard49/k-01.txt", "hard49/k-31.txt", "hard49/k-33.txt"})
    expectReplaysMatch(puzzle, "p", " --logic killer");
  expectReplaysMatch("hard49/k-03.txt", "p", " --logic all");
}

TEST(ExplainReplay, WhyKeepsOnlyTheRecordsOfThatCandidate) {
  const std::string puzzle = sampleArguments("mixed.txt");
  const ProgramRun all = runProgram(puzzle + " --explain-json", "");
  const ProgramRun why = runProgram(puzzle + " --explain-json --why r1c1:3", "");
  ASSERT_EQ(why.status, 0);
  std::vector<std::string> expected;
  for (const std::string& line : linesOf(all.out)) {
    const json object = json::parse(line);
    if (object.contains("summary")) {
      expected.push_back(line);
      continue;
    }
    bool touches = !object["placed"].is_null() && object["placed"]["cell"] == "r1c1" && object["placed"]["digit"] == 3;
    for (const json& entry : object["removed"])
      for (int d : entry["digits"]) touches = touches || (entry["cell"] == "r1c1" && d == 3);
    if (touches) expected.push_back(line);
  }
  EXPECT_GE(expected.size(), 2u) << "3 goes from r1c1 in the mixed sample";
  EXPECT_EQ(linesOf(why.out), expected);
}

TEST(ExplainReplay, TextGoesBeforeTheCubeLineOfEachSolve) {
  const ProgramRun run = runProgram(sampleArguments("sample.txt") + " --cube --explain", "p");
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = linesOf(run.out);
  std::vector<std::size_t> headings, cubes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "solve 1" || lines[i] == "solve 2") headings.push_back(i);
    if (lines[i].size() == 81 * 11 - 1) cubes.push_back(i);
  }
  ASSERT_EQ(headings.size(), 2u);
  ASSERT_EQ(cubes.size(), 2u);
  EXPECT_LT(headings[0], cubes[0]);
  EXPECT_LT(cubes[0], headings[1]);
  EXPECT_LT(headings[1], cubes[1]);
  EXPECT_EQ(lines[cubes[0] - 1].rfind("  ", 0), 0u) << "the summary ends the explanation: " << lines[cubes[0] - 1];
}

std::string trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

// The README quotes the explanation of the sample; every line it quotes must come out, in that order.
TEST(ExplainReplay, TheReadmeExcerptIsWhatTheProgramPrints) {
  std::ifstream file(std::filesystem::path(KS_SOURCE_DIR) / "README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  const std::string text = readme.str();
  const std::size_t intro = text.find("puzzles/sample.txt --headless --explain </dev/null`:");
  ASSERT_NE(intro, std::string::npos);
  const std::size_t start = text.find("```\n", intro) + 4;
  const std::size_t end = text.find("```", start);
  const std::vector<std::string> printed = linesOf(runProgram(sampleArguments("sample.txt") + " --explain", "").out);
  std::size_t at = 0;
  int quoted = 0;
  for (std::string line : linesOf(text.substr(start, end - start))) {
    line = trimmed(line);
    if (line.empty() || line == "...") continue;
    // Lines of the summary are indented by two blanks in the output as in the README; compare them trimmed.
    while (at < printed.size() && trimmed(printed[at]) != line) ++at;
    ASSERT_LT(at, printed.size()) << "not printed, or not in this order: " << line;
    ++quoted;
  }
  EXPECT_GE(quoted, 5);
}

TEST(ExplainReplay, UnusableExplainOptionsAreRefused) {
  const std::string puzzle = sampleArguments("sample.txt");
  for (const char* options :
       {"--why r0c1", "--why r1c1:0", "--why c1r1", "--why r1c1:55", "--explain --explain-json"}) {
    const ProgramRun run = runProgram(puzzle + ' ' + options, "");
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 2) << options;
    EXPECT_TRUE(run.out.empty()) << options;
  }
}

}  // namespace
}  // namespace ks
