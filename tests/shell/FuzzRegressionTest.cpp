// Replays the saved fuzz inputs through the very path of the fuzz target (tests/fuzz/FuzzPath.h): the seed
// corpus (tests/fuzz/corpus) and every input that once broke something (tests/fuzz/regressions, made when the
// first such input is kept), so that a fault the fuzzer found stays fixed in every ordinary and sanitizer test
// run, with or without a fuzzer at hand.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/FuzzPath.h"

namespace ks {
namespace {

std::vector<std::filesystem::path> savedInputs(const char* folder) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path dir = std::filesystem::path(KS_SOURCE_DIR) / "tests" / "fuzz" / folder;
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

TEST(FuzzRegression, SavedInputsRunClean) {
  std::vector<std::filesystem::path> files = savedInputs("corpus");
  ASSERT_FALSE(files.empty()) << "the seed corpus tests/fuzz/corpus is missing";
  const std::vector<std::filesystem::path> regressions = savedInputs("regressions");
  files.insert(files.end(), regressions.begin(), regressions.end());
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.parent_path().filename().string() + "/" + file.filename().string());
    const std::string content = bytesOf(file);
    try {
      const fuzz::LoadOutcome outcome = fuzz::parseAndCheck(content);
      if (!outcome.failure) fuzz::solveAndDrawAll(outcome.state, content);
    } catch (const fuzz::BrokenExpectation& broken) {
      ADD_FAILURE() << broken.what();
    }
  }
}

}  // namespace
}  // namespace ks
