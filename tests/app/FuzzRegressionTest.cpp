// Replays the saved inputs of every fuzz target through that target's own body (tests/fuzz/FuzzTarget.h): its
// seed corpus tests/fuzz/corpus/<name>/ and every input that once broke something,
// tests/fuzz/regressions/<name>/, so that a fault the fuzzer found stays fixed in every ordinary and sanitizer
// test run, with or without a fuzzer at hand.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/FuzzTarget.h"

namespace ks {
namespace fuzz {

std::map<std::string, TargetBody, std::less<>>& targets() {
  static std::map<std::string, TargetBody, std::less<>> all;
  return all;
}

bool registerTarget(std::string_view name, TargetBody body) {
  return targets().emplace(std::string(name), body).second;
}

}  // namespace fuzz

namespace {

std::vector<std::filesystem::path> savedInputs(const std::string& folder, const std::string& name) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path dir = std::filesystem::path(KS_SOURCE_DIR) / "tests" / "fuzz" / folder / name;
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzRegression, TargetsAreRegistered) {
  for (const char* name :
       {"loader", "command_loop", "command_line", "formats", "search", "tool_command_line", "json_writers"})
    EXPECT_EQ(fuzz::targets().count(name), 1u) << name;
}

TEST(FuzzRegression, SavedInputsRunClean) {
  for (const auto& [name, body] : fuzz::targets()) {
    std::vector<std::filesystem::path> files = savedInputs("corpus", name);
    EXPECT_FALSE(files.empty()) << "the seed corpus tests/fuzz/corpus/" << name << " is missing";
    const std::vector<std::filesystem::path> regressions = savedInputs("regressions", name);
    files.insert(files.end(), regressions.begin(), regressions.end());
    for (const std::filesystem::path& file : files) {
      SCOPED_TRACE(file.parent_path().parent_path().filename().string() + "/" + name + "/" + file.filename().string());
      try {
        body(bytesOf(file));
      } catch (const fuzz::BrokenExpectation& broken) {
        ADD_FAILURE() << broken.what();
      }
    }
  }
}

}  // namespace
}  // namespace ks
