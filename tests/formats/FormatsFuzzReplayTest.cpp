// Replays the seed corpus of the formats fuzz target (tests/fuzz/corpus/formats) and every input that once
// broke it (tests/fuzz/regressions/formats) through the target's own path, so a fault it found stays fixed.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "fuzz/FormatsFuzzPath.h"

namespace ks {
namespace {

std::vector<std::filesystem::path> filesIn(const char* folder) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path dir = std::filesystem::path(KS_SOURCE_DIR) / "tests/fuzz" / folder / "formats";
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FormatsFuzzReplay, SavedInputsRunClean) {
  std::vector<std::filesystem::path> files = filesIn("corpus");
  ASSERT_FALSE(files.empty()) << "the seed corpus tests/fuzz/corpus/formats is missing";
  const std::vector<std::filesystem::path> regressions = filesIn("regressions");
  files.insert(files.end(), regressions.begin(), regressions.end());
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    try {
      fuzz::takeFormatsInput(test::fileText(file));
    } catch (const fuzz::BrokenFormatExpectation& broken) {
      ADD_FAILURE() << broken.what();
    }
  }
}

}  // namespace
}  // namespace ks
