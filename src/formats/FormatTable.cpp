#include "formats/FormatTable.h"

#include <array>

#include "formats/ArrowFormat.h"
#include "formats/CagesFormat.h"
#include "formats/FPuzzlesFormat.h"
#include "formats/FormatText.h"
#include "formats/ImportRules.h"
#include "formats/IssFormat.h"
#include "formats/PsFormat.h"
#include "formats/PuzzleFileReader.h"
#include "formats/PuzzleFileWriter.h"
#include "formats/SoloFormat.h"
#include "formats/SudokuWikiFormat.h"

namespace ks {

namespace {

// The opening every writer but the PuzzleFile's shares: the puzzle as cages with sums, or why it is none. A
// format that holds no givens refuses a puzzle with them (Holder names the format in the refusal); one that
// holds them is handed them too.
template <WriteResult (*Write)(const std::vector<ModelCage>&), const char* Holder>
WriteResult fromCages(const Puzzle& puzzle) {
  if (std::optional<FormatError> refused = refuseGivens(puzzle, Holder)) return *refused;
  const auto cages = cagesOfPuzzle(puzzle);
  if (!cages.ok()) return FormatError{cages.error()};
  return Write(cages.value());
}

template <WriteResult (*Write)(const std::vector<ModelCage>&, const ModelGivens&)>
WriteResult fromCagesAndGivens(const Puzzle& puzzle) {
  const auto cages = cagesOfPuzzle(puzzle);
  if (!cages.ok()) return FormatError{cages.error()};
  return Write(cages.value(), modelGivens(puzzle));
}

// The opening every reader but the PuzzleFile's shares: the length bound, the byte-order mark, and the model
// through the import rules.
template <ReadResult (*Read)(std::string_view)>
ImportResult throughModel(std::string_view text) {
  if (text.size() > kMaxFormatTextBytes) return FormatError{"the text is larger than 1 MiB, which no puzzle is"};
  ReadResult read = Read(withoutByteOrderMark(text));
  if (!read.ok()) return FormatError{read.error()};
  return importModel(read.value());
}

ImportResult readPuzzleFileText(std::string_view text) {
  LoadResult loaded = parsePuzzle(text);
  if (!loaded.ok())
    return FormatError{"the text is no complete PuzzleFile (nine grid lines, then one sum line per cage)"};
  return ImportedPuzzle{std::move(loaded).value(), {}, {}};
}

constexpr char kArrowHolder[] = "an arrow string";
constexpr char kPsHolder[] = "a PS code";
constexpr char kSudokuWikiHolder[] = "a SudokuWiki link";

constexpr std::array<FormatInfo, 8> kFormats{{
    {FormatId::PuzzleFile, "puzzlefile",
     "010102020203030304 ... (nine grid lines of cage numbers, then one sum per line)", readPuzzleFileText,
     writePuzzleFile},
    {FormatId::Cages, "cages", "15: r1c1 r1c2 r2c1   (one cage per line; r1c123 = r1c1 r1c2 r1c3; given r5c5 = 7)",
     throughModel<readCages>, fromCagesAndGivens<writeCages>},
    {FormatId::Solo, "solo", "3x3k:zzzc,a_____b_____a______...,17a8_19_10_10_7_7a9f10a5...", throughModel<readSolo>,
     fromCagesAndGivens<writeSolo>},
    {FormatId::Arrow, "arrow", "S<J<<O<<KJ^<<^<^>^^<N<<<J^Q^S^O>>^^^>^W^<<^>^^O^<<^T^J^^^>>>^>^>^ML<S<<^^>^<^<<^<",
     throughModel<readArrow>, fromCages<writeArrow, kArrowHolder>},
    {FormatId::Ps, "ps", "3x3::k:7168:7168:4866:4866:4866:6149:6149:6149:5128:... (81 numbers sum*256+id)",
     throughModel<readPs>, fromCages<writePs, kPsHolder>},
    {FormatId::FPuzzles, "fpuzzles", "https://f-puzzles.com/?load=N4IgzglgXgpiBcBOANCALhNAbO8QEEAnAawAsBDAW...",
     throughModel<readFPuzzles>, fromCagesAndGivens<writeFPuzzles>},
    {FormatId::SudokuWiki, "sudokuwiki",
     "https://www.sudokuwiki.org/killersudoku.aspx?bd=212112111212...,171510200026110000...",
     throughModel<readSudokuWiki>, fromCages<writeSudokuWiki, kSudokuWikiHolder>},
    {FormatId::Iss, "iss", ".Cage~3~R1C1~R1C2.Cage~15~R1C3~R1C4~R1C5.Cage~25~R2C1~R2C2~R3C1~R3C2...",
     throughModel<readIss>, fromCagesAndGivens<writeIss>},
}};

// Most particular look first: links and JSON, then the strings with a fixed head, then the ones that are
// recognised by their alphabet or their lines, and the bare compressed payload last, the costly test.
constexpr std::array<std::pair<FormatId, bool (*)(std::string_view)>, 8> kDetectionOrder{{
    {FormatId::FPuzzles, looksLikeFPuzzlesLink},
    {FormatId::SudokuWiki, looksLikeSudokuWiki},
    {FormatId::Ps, looksLikePs},
    {FormatId::Solo, looksLikeSolo},
    {FormatId::Iss, looksLikeIss},
    {FormatId::Arrow, looksLikeArrow},
    {FormatId::Cages, looksLikeCages},
    {FormatId::FPuzzles, looksLikeFPuzzlesPayload},
}};

}  // namespace

std::span<const FormatInfo> formatTable() { return kFormats; }

const FormatInfo& formatInfo(FormatId id) { return kFormats[static_cast<std::size_t>(id)]; }

// The name must match exactly, case included; null means no such format, so the result needs a
// test before use.
const FormatInfo* findFormat(std::string_view name) {
  for (const FormatInfo& format : kFormats)
    if (format.name == name) return &format;
  return nullptr;
}

FormatId detectFormat(std::string_view text) {
  if (text.size() > kMaxFormatTextBytes) return FormatId::PuzzleFile;
  text = withoutByteOrderMark(text);
  for (const auto& [id, looksLike] : kDetectionOrder)
    if (looksLike(text)) return id;
  return FormatId::PuzzleFile;
}

ImportResult readFormat(FormatId id, std::string_view text) { return formatInfo(id).read(text); }

}  // namespace ks
