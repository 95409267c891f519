// The vector painter, judged by what its files show: the PNG read back pixel by pixel (size, the shade of a
// highlighted cell, a dashed cage outline, the inks of struck, placed, user and given digits), the SVG parsed
// as XML with one group per cell, the PDF's pages counted by poppler.

#include <expat.h>
#include <png.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/BoardPictureRender.h"
#include "display/PngReadBack.h"
#include "io/WholeFile.h"
#include "support/LoadInto.h"
#include "support/PdfPages.h"

namespace ks {
namespace {

std::string tempPath(const std::string& name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); }

Puzzle samplePuzzle() {
  SolverState state;
  EXPECT_FALSE(test::loadInto(std::string(KS_SOURCE_DIR) + "/puzzles/sample.txt", state).has_value());
  return puzzleOf(state);
}

int at(int row, int column) { return cellIndex(column - 1, row - 1); }  // r<row>c<column>, 1-based

std::string renderTo(const BoardPicture& picture, PictureKind kind, const std::string& name) {
  Result<std::string> bytes = renderBoardPicture(picture, kind);
  EXPECT_TRUE(bytes.ok()) << bytes.error();
  const std::string path = tempPath(name);
  EXPECT_TRUE(writeWholeFile(path, bytes.ok() ? bytes.value() : "").ok());
  return path;
}

struct Pixel {
  int red, green, blue;
};

class Png {
 public:
  explicit Png(const std::string& path) : image_(test::readPng(path)) {}
  bool ok() const { return image_.ok; }
  int width() const { return static_cast<int>(image_.width); }
  int height() const { return static_cast<int>(image_.height); }
  Pixel at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * image_.width + static_cast<std::size_t>(x)) * 3;
    return {image_.rgb[i], image_.rgb[i + 1], image_.rgb[i + 2]};
  }
  // Pixels of cell r<row>c<column> (1-based), `margin` pixels in from its border lines, that pass the test. The
  // board's edge is at 15.5, cells 50 wide.
  template <typename Test>
  int countInCell(int row, int column, Test test, int margin = 2) const {
    int count = 0;
    const int left = 16 + 50 * (column - 1), top = 16 + 50 * (row - 1);
    for (int y = top + margin; y < top + 50 - margin; ++y)
      for (int x = left + margin; x < left + 50 - margin; ++x) count += test(at(x, y)) ? 1 : 0;
    return count;
  }

 private:
  test::PngReadBack image_;
};

// A cell's centre in pixels: the board starts at 15.5 and each cell is 50 wide.
int centre(int index) { return 15 + 50 * (index - 1) + 25; }

bool isRed(Pixel p) { return p.red > 150 && p.green < 90 && p.blue < 90; }
bool isGreen(Pixel p) { return p.green > 90 && p.green > p.red + 50 && p.green > p.blue + 30; }
bool isBlue(Pixel p) { return p.blue > 120 && p.blue > p.red + 60; }
bool isInk(Pixel p) { return p.red + p.green + p.blue < 600; }
bool isDark(Pixel p) { return p.red + p.green + p.blue < 240; }
bool isWhite(Pixel p) { return p.red > 245 && p.green > 245 && p.blue > 245; }

TEST(PictureKind, IsTheFileExtension) {
  const std::vector<std::pair<std::string, std::optional<PictureKind>>> cases = {
      {"board.svg", PictureKind::Svg},
      {"out/board.PNG", PictureKind::Png},
      {"a.b.Pdf", PictureKind::Pdf},
      {"board.gif", std::nullopt},
      {"board", std::nullopt},
      {"dir.png/board", std::nullopt},
      {"board.svgz", std::nullopt},
      {"board.png.txt", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(pictureKindOf(path), kind) << path;
}

TEST(BoardPicturePng, ShowsShadesOutlinesAndInks) {
  BoardPicture picture;
  picture.puzzle = samplePuzzle();
  picture.highlights.cells[at(5, 5)] = true;
  picture.highlights.cages[picture.puzzle.cageMap.at(8, 8)] = true;  // the cage of r9c9
  picture.candidates[at(2, 2)] = digitBit(1) | digitBit(5);
  picture.highlights.struck[at(2, 2)] = digitBit(5);
  picture.highlights.placed = Placement{static_cast<std::uint8_t>(at(3, 3)), 7};
  picture.digits[at(4, 4)] = 8;
  picture.givens[at(4, 6)] = 8;
  const Png png(renderTo(picture, PictureKind::Png, "ks_board.png"));
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.width(), 480);
  EXPECT_EQ(png.height(), 480);

  const Pixel shaded = png.at(centre(5), centre(5));
  EXPECT_EQ(shaded.red, 255);
  EXPECT_NEAR(shaded.green, 230, 2);
  EXPECT_NEAR(shaded.blue, 140, 2);
  const Pixel cageShade = png.at(centre(9), centre(9));
  EXPECT_FALSE(isWhite(cageShade));
  EXPECT_GT(cageShade.blue, shaded.blue) << "a highlighted cage is shaded lighter than a highlighted cell";
  EXPECT_TRUE(isWhite(png.at(centre(5), centre(1)))) << "r1c5 is not highlighted";

  // Cage 1 is r1c1-r1c3: its top outline runs 5 pixels inside the box line, dashed.
  int dark = 0, white = 0;
  for (int x = 70; x < 110; ++x) {
    dark += isDark(png.at(x, 20));
    white += isWhite(png.at(x, 20));
  }
  EXPECT_GT(dark, 10) << "no outline along the top of r1c2";
  EXPECT_GT(white, 8) << "the outline is not dashed";
  // r1c1 and r1c2 share the cage, so no outline runs down between them.
  for (int y = 35; y < 60; ++y) EXPECT_TRUE(isWhite(png.at(60, y))) << "outline inside a cage at y " << y;
  // r1c3 and r1c4 are in different cages: both cells carry a dashed line beside their border.
  int besideBorder = 0;
  for (int y = 35; y < 62; ++y) besideBorder += isInk(png.at(160, y)) + isInk(png.at(170, y));
  EXPECT_GT(besideBorder, 20);

  EXPECT_GT(png.countInCell(2, 2, isRed), 6) << "the struck 5 of r2c2";
  EXPECT_EQ(png.countInCell(2, 3, isRed), 0);
  EXPECT_GT(png.countInCell(3, 3, isGreen), 30) << "the placed 7 of r3c3";
  EXPECT_GT(png.countInCell(4, 4, isBlue), 30) << "the user's 8 of r4c4";
  EXPECT_EQ(png.countInCell(4, 6, isBlue), 0) << "a given is not in the user's ink";
  EXPECT_GT(png.countInCell(4, 6, isDark), 30) << "the given 8 of r4c6";
}

TEST(BoardPicturePng, GivensAreBolderThanTheUsersDigits) {
  BoardPicture picture;
  picture.puzzle = samplePuzzle();
  picture.givens[at(5, 5)] = 8;
  const Png given(renderTo(picture, PictureKind::Png, "ks_given.png"));
  picture.givens[at(5, 5)] = 0;
  picture.digits[at(5, 5)] = 8;
  const Png placed(renderTo(picture, PictureKind::Png, "ks_digit.png"));
  ASSERT_TRUE(given.ok() && placed.ok());
  EXPECT_GT(given.countInCell(5, 5, isInk), placed.countInCell(5, 5, isInk) * 6 / 5);
}

TEST(BoardPicturePng, EmptyCellsDrawNoCandidatesUnlessAsked) {
  BoardPicture picture;
  picture.puzzle = samplePuzzle();
  const Png bare(renderTo(picture, PictureKind::Png, "ks_bare.png"));
  picture.candidates.fill(kAllDigits);
  const Png marked(renderTo(picture, PictureKind::Png, "ks_marked.png"));
  ASSERT_TRUE(bare.ok() && marked.ok());
  // Inside its dashed outline r5c5 holds nothing but its candidates (the sum of its cage is in r4c4).
  EXPECT_EQ(bare.countInCell(5, 5, isInk, 8), 0);
  EXPECT_GT(marked.countInCell(5, 5, isInk, 8), 60) << "nine candidates";
}

// The ids of the SVG's groups and the groups its top-level drawing uses, gathered while expat parses it.
struct SvgGroups {
  std::set<std::string> groupIds;
  std::vector<std::string> used;
};

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& groups = *static_cast<SvgGroups*>(data);
  for (const XML_Char** a = attributes; *a != nullptr; a += 2) {
    const std::string key = a[0], value = a[1];
    if (std::string(name) == "g" && key == "id") groups.groupIds.insert(value);
    if (std::string(name) == "use" && key == "xlink:href" && value.rfind("#surface", 0) == 0)
      groups.used.push_back(value.substr(1));
  }
}

TEST(BoardPictureSvg, ParsesAsXmlWithOneGroupPerCell) {
  BoardPicture picture;
  picture.puzzle = samplePuzzle();
  picture.candidates[at(1, 1)] = kAllDigits;
  Result<std::string> svg = renderBoardPicture(picture, PictureKind::Svg);
  ASSERT_TRUE(svg.ok()) << svg.error();
  SvgGroups groups;
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &groups);
  XML_SetStartElementHandler(parser, startElement);
  const bool parsed =
      XML_Parse(parser, svg.value().data(), static_cast<int>(svg.value().size()), 1) != XML_STATUS_ERROR;
  EXPECT_TRUE(parsed) << XML_ErrorString(XML_GetErrorCode(parser)) << " at line " << XML_GetCurrentLineNumber(parser);
  XML_ParserFree(parser);
  EXPECT_EQ(groups.used.size(), 81u);
  EXPECT_EQ(std::set<std::string>(groups.used.begin(), groups.used.end()).size(), 81u);
  for (const std::string& id : groups.used) EXPECT_TRUE(groups.groupIds.count(id)) << id << " is no group";
}

TEST(BoardPicturePdf, IsOnePageOfThePictureSize) {
  BoardPicture picture;
  picture.puzzle = samplePuzzle();
  const test::PdfFacts pdf = test::pdfFacts(renderTo(picture, PictureKind::Pdf, "ks_board.pdf"));
  ASSERT_TRUE(pdf.ok);
  EXPECT_EQ(pdf.pages, 1);
  EXPECT_DOUBLE_EQ(pdf.width, kPictureSide);
  EXPECT_DOUBLE_EQ(pdf.height, kPictureSide);
}

}  // namespace
}  // namespace ks
