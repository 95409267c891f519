// The whole screen after start-up and the keys "x" and "a" (three solves), for every sample puzzle, against a
// checked-in PNG of the same frame, pixel by pixel. The frames were looked at by a person when they were made;
// after a deliberate change of the picture, remake them with KS_UPDATE_GOLDEN=1 and look at them again.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RunProgram.h"
#include "display/Console.h"
#include "display/Palette.h"
#include "display/PngReadBack.h"
#include "display/PngWriter.h"
#include "io/WholeFile.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> samplePuzzles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(KS_SOURCE_DIR) / "puzzles"))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

fs::path goldenFor(const fs::path& puzzle) {
  return fs::path(KS_SOURCE_DIR) / "tests" / "app" / "golden" / (puzzle.stem().string() + ".png");
}

int paletteIndex(const std::uint8_t* rgb) {
  for (int i = 0; i < kColourCount; ++i) {
    const Rgb& c = kPalette[static_cast<std::size_t>(i)];
    if (c.r == rgb[0] && c.g == rgb[1] && c.b == rgb[2]) return i;
  }
  return -1;
}

TEST(GoldenFrame, EverySamplePuzzleDrawsItsCheckedInFrame) {
  const std::vector<fs::path> puzzles = samplePuzzles();
  ASSERT_FALSE(puzzles.empty());
  const bool update = std::getenv("KS_UPDATE_GOLDEN") != nullptr;
  for (const fs::path& puzzle : puzzles) {
    SCOPED_TRACE(puzzle.filename().string());
    test::ScriptedHost host("", "xa");
    Console console(host);
    auto state = std::make_unique<SolverState>();
    ASSERT_EQ(runProgram(console, *state, puzzle.string(), [](const SolverState&) {}), ProgramEnd::Finished);
    const Canvas& canvas = console.canvas();
    const fs::path golden = goldenFor(puzzle);
    if (update) {
      fs::create_directories(golden.parent_path());
      const Result<std::string> png = encodePng(canvas);
      ASSERT_TRUE(png.ok()) << png.error();
      ASSERT_TRUE(writeWholeFile(golden.string(), png.value()).ok());
      continue;
    }
    const test::PngReadBack png = test::readPng(golden.string());
    ASSERT_TRUE(png.ok) << "no golden frame " << golden << "; make it with KS_UPDATE_GOLDEN=1";
    ASSERT_EQ(png.width, static_cast<png_uint_32>(kScreenWidth));
    ASSERT_EQ(png.height, static_cast<png_uint_32>(kScreenHeight));
    int differing = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const int expected = paletteIndex(&png.rgb[static_cast<std::size_t>(3 * (y * kScreenWidth + x))]);
        if (canvas.at(x, y) == expected) continue;
        if (++differing <= 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << canvas.at(x, y) << ", golden " << expected;
      }
    }
    EXPECT_EQ(differing, 0) << "pixels differ from " << golden;
  }
  if (update) GTEST_SKIP() << "golden frames written; look at them before committing";
}

}  // namespace
}  // namespace ks
