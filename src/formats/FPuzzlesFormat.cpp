/*
 * Reads f-puzzles data into a PuzzleModel and writes cages and givens back as a link. Reading goes
 * in stages that can each end in a FormatError: the text is trimmed and, unless it starts with a
 * brace, reduced to its payload and decompressed; the JSON is checked for nesting depth, parsed
 * and turned into a model. Keys that are neither cages nor givens become words in variantRules or
 * warnings, and the import rules decide later what those mean for the puzzle. The two look tests
 * reuse the same link and parsing steps, so detection and reading agree on what counts as data.
 */
#include "formats/FPuzzlesFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Cell.h"
#include "core/DigitChars.h"
#include "formats/FPuzzlesJson.h"
#include "formats/FormatText.h"
#include "formats/ImportRules.h"
#include "formats/LzString.h"

namespace ks {

namespace {

using nlohmann::json;

constexpr std::string_view kLoadLink = "https://f-puzzles.com/?load=";
constexpr std::string_view kFPuzzlesSite = "f-puzzles.com/";
constexpr std::array<std::string_view, 2> kSudokuPadSites = {"sudokupad.app/", "crackingthecryptic.com/"};
constexpr std::string_view kSudokuPadPrefix = "fpuzzles";
// The outer object counts as one level: depth 64 still passes, the 65th opening bracket is
// refused.
constexpr int kMaxNesting = 64;
// Sizes 1 to 99 other than 9 still give a model, so that the refusal can name the size; beyond
// that the size counts as missing.
constexpr int kMaxSize = 99;

// Keys that describe or display the puzzle and never add a rule to it.
constexpr std::array<std::string_view, 9> kHarmlessKeys = {
    "size", "grid", "killercage", "title", "author", "ruleset", "solution", "disabledlogic", "truecandidatesoptions"};
constexpr std::array<std::string_view, 2> kHarmlessSettings = {"highlightConflicts", "version"};
// What the site calls cosmetic: drawn on the board, but no rule of the puzzle; imported with a note.
constexpr std::array<std::string_view, 4> kDecorations = {"text", "line", "rectangle", "circle"};

// The words complete a sentence that begins "the puzzle has", so they carry their article where
// they need one.
struct RuleName {
  std::string_view key;
  std::string_view words;
};
constexpr std::array<RuleName, 22> kRuleNames = {{
    {"diagonal+", "a diagonal (bottom left to top right)"},
    {"diagonal-", "a diagonal (top left to bottom right)"},
    {"antiknight", "the anti-knight rule"},
    {"antiking", "the anti-king rule"},
    {"disjointgroups", "disjoint groups"},
    {"nonconsecutive", "the non-consecutive rule"},
    {"littlekillersum", "little killer clues"},
    {"thermometer", "thermometers"},
    {"arrow", "arrows"},
    {"difference", "difference dots"},
    {"ratio", "ratio dots"},
    {"xv", "XV clues"},
    {"clone", "clones"},
    {"extraregion", "extra regions"},
    {"odd", "odd cells"},
    {"even", "even cells"},
    {"cage", "cages other than killer cages"},
    {"sandwichsum", "sandwich sums"},
    {"palindrome", "palindromes"},
    {"betweenline", "between lines"},
    {"minimum", "minimum cells"},
    {"maximum", "maximum cells"},
}};

// An unknown key still yields words, so a rule this table has never heard of is reported instead
// of ignored. The key comes from the input, hence printable().
std::string ruleWords(const std::string& key) {
  for (const RuleName& rule : kRuleNames)
    if (rule.key == key) return std::string(rule.words);
  return "the rule '" + printable(key) + "'";
}

// An unused key may be present but empty: false, null, 0, "", [] and {} all count as nothing. Only
// the outer value is looked at, so [[]] holds something.
bool holdsSomething(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // json::empty() is false for a string even when it has no characters; the comparison with "" is
  // what sorts out empty strings.
  if (value.is_array() || value.is_object() || value.is_string()) return !value.empty() && value != "";
  if (value.is_number()) return value != 0;
  return false;
}

int hexValue(char ch) {
  if (isDecimalDigit(ch)) return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Links pass through forms and chats that percent-encode them or turn '+' into a blank.
std::string decodedPayload(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both hex digits must be there, otherwise the '%' is copied as it stands. "%2B" gives 2 * 16
    // + 11 = 43, which is '+'.
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i] == ' ' ? '+' : text[i];
    }
  }
  return out;
}

// Without a separator find_first_of gives npos, and substr then keeps the whole text.
std::string_view untilParameterEnd(std::string_view text) { return text.substr(0, text.find_first_of("&#")); }

// The payload of a link, or the refusal of a link that cannot be read without the site.
Result<std::string> payloadOfLink(std::string_view text) {
  if (text.find(kFPuzzlesSite) != std::string_view::npos) {
    const std::size_t load = text.find("load=");
    // The 5 skips "load=" itself. The parameter is cut before it is decoded, so a percent-encoded
    // '&' or '#' does not end it early.
    if (load != std::string_view::npos) return decodedPayload(untilParameterEnd(text.substr(load + 5)));
    return FormatError{
        "this f-puzzles link names a puzzle kept on the site's server, which cannot be read here: "
        "open it on the site and copy the link its export gives (f-puzzles.com/?load=...)"};
  }
  for (std::string_view site : kSudokuPadSites) {
    const std::size_t at = text.find(site);
    if (at == std::string_view::npos) continue;
    // The prefix is searched only behind the site name and may stand deeper in the path; the
    // payload starts right after it, so "sudokupad.app/fpuzzlesN4Ig" gives "N4Ig".
    std::string_view rest = text.substr(at + site.size());
    const std::size_t prefix = rest.find(kSudokuPadPrefix);
    if (prefix != std::string_view::npos)
      return decodedPayload(untilParameterEnd(rest.substr(prefix + kSudokuPadPrefix.size())));
    return FormatError{
        "this SudokuPad link names a puzzle kept on the site's server or in SudokuPad's own format, "
        "which cannot be read here: use a link with f-puzzles data (sudokupad.app/fpuzzles...)"};
  }
  // No known site is named, so the text itself is taken as the bare payload, with the same
  // decoding as in a link.
  return decodedPayload(text);
}

// A link is the text itself, not a site named somewhere inside other text.
bool isLink(std::string_view text) {
  if (!text.starts_with("http") && !text.starts_with("www.") && !text.starts_with(kFPuzzlesSite) &&
      !text.starts_with(kSudokuPadSites[0]))
    return false;
  if (text.find(kFPuzzlesSite) != std::string_view::npos) return true;
  return std::any_of(kSudokuPadSites.begin(), kSudokuPadSites.end(),
                     [&](std::string_view site) { return text.find(site) != std::string_view::npos; });
}

// nlohmann-json reads nested arrays recursively; a bound on the nesting keeps a hostile text off the stack.
bool nestingWithinBound(std::string_view text) {
  // Counts brackets without parsing. Brackets inside strings do not nest, so strings are tracked
  // and skipped.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (ch == '\\') ++i;
      if (ch == '"') inString = false;
    } else if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      if (++depth > kMaxNesting) return false;
    } else if (ch == ']' || ch == '}') {
      --depth;
    }
  }
  return true;
}

// The depth check has to run before the recursive parser. Parsing runs with exceptions off, so bad
// JSON comes back as a discarded value. Only an object passes, because the callers look up keys in
// it.
Result<json> parsedJson(std::string_view text) {
  if (!nestingWithinBound(text)) return FormatError{"the f-puzzles data is nested too deeply"};
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded() || !value.is_object()) return FormatError{"the f-puzzles data is no JSON object"};
  return value;
}

Result<json> jsonOf(std::string_view text) {
  text = trimmed(text);
  // JSON is recognised before links, since a title or ruleset inside it may name one of the sites
  // and payloadOfLink would then cut the text there.
  if (text.starts_with('{')) return parsedJson(text);
  const auto payload = payloadOfLink(text);
  if (!payload.ok()) return FormatError{payload.error()};
  // Trimmed again because decoding can uncover white space: a trailing "%0A" has just become a
  // line feed. The view points into payload, which must stay alive during the call.
  std::optional<std::string> decompressed = lzDecompressFromBase64(trimmed(payload.value()));
  if (!decompressed) return FormatError{"the f-puzzles data does not decompress: the link is cut or corrupted"};
  return parsedJson(*decompressed);
}

// A JSON value quoted in a message, whatever bytes its strings hold.
std::string shownValue(const json& value) {
  // By default dump() throws on a string that is not valid UTF-8; the replace handler substitutes
  // the bad bytes instead.
  return printable(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Digits only (a string of them, or a number without sign or fraction), however many; JSON numbers past 64
// bits come as floating point.
bool isWholeNumber(const json& value) {
  // The parser stores integers without a minus sign as unsigned, so -5 falls through to false. The
  // answer only picks the wording of a refusal: out of range, or no whole number.
  if (value.is_number_unsigned()) return true;
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // A float counts only above the bound, where it may be an integer too long for 64 bits.
    return number > kMaxImportSum && std::isfinite(number) && std::floor(number) == number;
  }
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return isDecimalDigit(ch); });
}

// Boxes count 0 to 8 from left to right, then down: row 4, column 7 gives 4 / 3 * 3 + 7 / 3 = 3 +
// 2 = 5.
int standardBox(int row, int column) { return row / 3 * 3 + column / 3; }

std::optional<FormatError> readGrid(const json& grid, PuzzleModel& model) {
  if (!grid.is_array() || grid.size() != static_cast<std::size_t>(kModelSide))
    return FormatError{"the f-puzzles grid is not 9 rows"};
  // Collected as flags over the whole grid, so that many odd regions or marks add one rule each
  // and not one per cell.
  bool jigsaw = false;
  bool marks = false;
  for (int row = 0; row < kModelSide; ++row) {
    const json& cells = grid[static_cast<std::size_t>(row)];
    if (!cells.is_array() || cells.size() != static_cast<std::size_t>(kModelSide))
      return FormatError{"row " + std::to_string(row + 1) + " of the f-puzzles grid is not 9 cells"};
    for (int column = 0; column < kModelSide; ++column) {
      const json& cell = cells[static_cast<std::size_t>(column)];
      if (!cell.is_object()) continue;
      const auto region = cell.find("region");
      // The region number itself is compared with the box number, not the shape of the regions. A
      // missing or null region stands for the usual box.
      if (region != cell.end() && !region->is_null())
        jigsaw = jigsaw || !region->is_number_integer() || *region != standardBox(row, column);
      const auto marked = cell.find("givenPencilMarks");
      if (marked != cell.end() && holdsSomething(*marked)) marks = true;
      const auto given = cell.find("given");
      // A value without "given": true is no given and is skipped, whatever it holds.
      if (given == cell.end() || *given != true) continue;
      const auto value = cell.find("value");
      // The type is tested before the range, so a digit written as text, "7", is refused, and
      // get<int> below sees only 1 to 9.
      if (value == cell.end() || !value->is_number_integer() || *value < 1 || *value > 9)
        return FormatError{"the given of " + Cell{column, row}.name() + " is no digit 1..9"};
      model.givens[static_cast<std::size_t>(modelCell(row, column))] = value->get<int>();
    }
  }
  if (jigsaw) model.variantRules.push_back("jigsaw regions");
  if (marks) model.variantRules.push_back("given pencil marks");
  return std::nullopt;
}

std::optional<FormatError> readKillerCage(const json& entry, PuzzleModel& model) {
  const auto cells = entry.is_object() ? entry.find("cells") : entry.end();
  // The object test must stay first: cells is a found key only when entry is an object. Repeated
  // or overlapping cells are not looked for here; cageOwners in the import rules refuses them.
  if (!entry.is_object() || cells == entry.end() || !cells->is_array() || cells->empty())
    return FormatError{"an f-puzzles killer cage has no cells"};
  ModelCage cage;
  for (const json& name : *cells) {
    const std::optional<Cell> cell = name.is_string() ? Cell::parse(name.get<std::string>()) : std::nullopt;
    if (!cell) return FormatError{"an f-puzzles killer cage names " + shownValue(name) + ", no cell of the 9 x 9 grid"};
    cage.cells.push_back(cell->readingIndex());
  }
  const auto value = entry.find("value");
  // Absent, null and "" all mean a cage without a sum, and cage.sum stays empty.
  if (value != entry.end() && !value->is_null() && *value != "") {
    // A text goes through parseWholeNumber with its limit of six digits. A number is compared with
    // the bound before get<int>, so a huge one is never narrowed to an int.
    std::optional<int> sum = value->is_string() ? parseWholeNumber(value->get<std::string>())
                             : value->is_number_unsigned() && *value <= kMaxImportSum
                                 ? std::optional<int>(value->get<int>())
                                 : std::nullopt;
    if (sum && *sum > kMaxImportSum) sum.reset();
    const std::string where = "the killer cage of " + Cell::fromReadingIndex(cage.cells.front()).name();
    // The text "1234567" has seven digits, so it gives no sum but is a whole number: out of range.
    // "15a" fails both tests and is reported as no whole number.
    if (!sum && isWholeNumber(*value))
      return FormatError{where + " has the total " + shownValue(*value) + ", out of range (a sum is 1 to " +
                         std::to_string(kMaxImportSum) + ")"};
    if (!sum) return FormatError{where + " has the total " + shownValue(*value) + ", no whole number"};
    // A total of 0 is treated like an empty one: the cage is kept without a sum.
    if (*sum > 0) cage.sum = sum;
  }
  model.cages.push_back(std::move(cage));
  return std::nullopt;
}

ReadResult modelOfJson(const json& puzzle) {
  PuzzleModel model;
  const auto size = puzzle.find("size");
  if (size == puzzle.end() || !size->is_number_integer() || *size < 1 || *size > kMaxSize)
    return FormatError{"the f-puzzles data has no grid size"};
  // Another size ends the reading here with only the size set; grid and cages stay unread, and
  // refusedShape turns the size into the refusal.
  if (*size != kModelSide) {
    model.size = size->get<int>();
    return model;
  }
  const auto grid = puzzle.find("grid");
  if (grid == puzzle.end()) return FormatError{"the f-puzzles data has no grid"};
  if (std::optional<FormatError> bad = readGrid(*grid, model)) return *bad;
  const auto cages = puzzle.find("killercage");
  if (cages != puzzle.end() && !cages->is_null()) {
    if (!cages->is_array()) return FormatError{"the f-puzzles killer cages are no list"};
    for (const json& entry : *cages)
      if (std::optional<FormatError> bad = readKillerCage(entry, model)) return *bad;
  }
  // Everything not listed as harmless or decoration counts as a rule once it holds something, so a
  // new key has to be added to a list before it can pass. The object iterates in key order, which
  // fixes the order of the messages.
  for (const auto& item : puzzle.items()) {
    const std::string& key = item.key();
    const auto known = [&key](std::string_view name) { return name == key; };
    if (std::any_of(kHarmlessKeys.begin(), kHarmlessKeys.end(), known) ||
        std::any_of(kHarmlessSettings.begin(), kHarmlessSettings.end(), known))
      continue;
    if (std::any_of(kDecorations.begin(), kDecorations.end(), known)) {
      if (holdsSomething(item.value()))
        model.warnings.push_back("the f-puzzles " + key + " decorations are drawing only, no rule: left out");
      continue;
    }
    if (holdsSomething(item.value())) model.variantRules.push_back(ruleWords(key));
  }
  return model;
}

}  // namespace

bool looksLikeFPuzzlesLink(std::string_view text) {
  text = trimmed(text);
  // Only the start of JSON is tested, so broken JSON is claimed too and the reader can report what
  // is wrong with it.
  return isLink(text) || text.starts_with('{');
}

bool looksLikeFPuzzlesPayload(std::string_view text) {
  text = trimmed(text);
  // The alphabet test is cheap and spares most other texts the decompression.
  if (text.empty() || text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") !=
                          std::string_view::npos)
    return false;
  std::optional<std::string> decompressed = lzDecompressFromBase64(text);
  if (!decompressed) return false;
  const auto parsed = parsedJson(*decompressed);
  return parsed.ok() && parsed.value().contains("size") && parsed.value().contains("grid");
}

Result<json> fpuzzlesJson(std::string_view text) { return jsonOf(text); }

ReadResult readFPuzzles(std::string_view text) {
  const auto parsed = jsonOf(text);
  if (!parsed.ok()) return FormatError{parsed.error()};
  return modelOfJson(parsed.value());
}

// Each cage must carry a sum, as it is dereferenced without a test; cagesOfPuzzle delivers them
// so.
WriteResult writeFPuzzles(const std::vector<ModelCage>& cages, const ModelGivens& givens) {
  json out;
  out["size"] = kModelSide;
  out["grid"] = json::array();
  for (int row = 0; row < kModelSide; ++row) {
    json cells = json::array();
    for (int column = 0; column < kModelSide; ++column) {
      const int digit = givens[static_cast<std::size_t>(modelCell(row, column))];
      // An empty cell is written as {}, so each row keeps its nine entries.
      cells.push_back(digit == 0 ? json::object() : json{{"value", digit}, {"given", true}});
    }
    out["grid"].push_back(std::move(cells));
  }
  out["killercage"] = json::array();
  for (const ModelCage& cage : cages) {
    json names = json::array();
    for (int cell : cage.cells) {
      const std::string name = Cell::fromReadingIndex(cell).name();
      // Rows and columns have one digit on this grid, so characters 1 and 3 of the name are the
      // digits: "r3c7" becomes "R3C7".
      names.push_back("R" + name.substr(1, 1) + "C" + name.substr(3, 1));
    }
    out["killercage"].push_back({{"cells", std::move(names)}, {"value", std::to_string(*cage.sum)}});
  }
  return std::string(kLoadLink) + lzCompressToBase64(out.dump());
}

}  // namespace ks
