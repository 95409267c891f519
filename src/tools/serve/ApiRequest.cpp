/*
 * Turns the JSON body of a request into typed values, or into an ApiError at the first thing that
 * is wrong. parseRequestBody comes first and yields the object that the field readers then search.
 * They look fields up through fieldOf, directly or by way of requestString, so a missing field and
 * an explicit null count as the same. Status 400 means a field has the wrong shape or an unknown
 * name; 422 means a string arrived but the puzzle importer or the progress reader refused its
 * content. No state is kept between calls.
 */
#include "tools/serve/ApiRequest.h"

#include "explain/CellNames.h"
#include "formats/Progress.h"
#include "formats/PuzzleImport.h"

namespace ks {

namespace {

using nlohmann::json;

ApiError badRequest(std::string message) { return ApiError{400, std::move(message)}; }

// The pointer leads into the request itself, so it is valid only while that object lives
// unchanged.
const json* fieldOf(const json& request, std::string_view name) {
  const auto found = request.find(name);
  return found == request.end() || found->is_null() ? nullptr : &*found;
}

// 0 stands for an empty cell, while nullopt means the character is not allowed at all; callers
// must keep the two apart.
std::optional<int> digitOf(char ch) {
  if (ch == '.' || ch == '0') return 0;
  if (ch >= '1' && ch <= '9') return ch - '0';
  return std::nullopt;
}

// Both parts are optional: an empty object gives a Progress with nothing filled in.
ApiResult<Progress> progressOf(const json& field) {
  if (!field.is_object()) return badRequest("progress: an object with \"placed\" and \"notes\" expected");
  Progress progress;
  if (const json* placed = fieldOf(field, "placed")) {
    // The length is checked before the loop below indexes the text, and the type before get_ref,
    // which throws on a value that is no string.
    if (!placed->is_string() || placed->get_ref<const std::string&>().size() != kCells)
      return badRequest("progress.placed: 81 characters expected, a digit, 0 or . for each cell in reading order");
    const std::string& text = placed->get_ref<const std::string&>();
    for (int k = 0; k < kCells; ++k) {
      const std::optional<int> digit = digitOf(text[static_cast<std::size_t>(k)]);
      if (!digit) return badRequest("progress.placed: character " + std::to_string(k + 1) + " is no digit");
      // Reading order runs along the rows: k = 11 is column 2, row 1 counted from zero, which is
      // r2c3. The message above counts characters from 1 instead.
      progress.placed[cellIndex(k % kSide, k / kSide)] = static_cast<std::uint8_t>(*digit);
    }
  }
  if (const json* notes = fieldOf(field, "notes")) {
    if (!notes->is_object()) return badRequest("progress.notes: an object from cell names to digits expected");
    for (const auto& [name, digits] : notes->items()) {
      const std::optional<CellQuery> cell = parseCellQuery(name);
      // A cell query can carry a digit as well as a cell; a key here must name the cell alone.
      if (!cell || cell->digit != 0) return badRequest("progress.notes: " + name + " is no cell (r1c1 .. r9c9)");
      if (!digits.is_string()) return badRequest("progress.notes." + name + ": a string of digits expected");
      DigitMask mask = 0;
      for (char ch : digits.get_ref<const std::string&>()) {
        const std::optional<int> digit = digitOf(ch);
        // Unlike in "placed", 0 and "." are refused here, since a note has to be a real digit.
        if (!digit || *digit == 0) return badRequest("progress.notes." + name + ": digits 1..9 expected");
        // A repeated digit sets the same bit again, so "113" equals "13"; an empty string leaves
        // the mask empty.
        mask |= digitBit(*digit);
      }
      progress.notes[static_cast<std::size_t>(cell->cell)] = mask;
    }
  }
  return progress;
}

}  // namespace

ApiResult<json> parseRequestBody(std::string_view body) {
  // The last argument turns exceptions off: malformed text, an empty body included, comes back as
  // a discarded value, which the next line tests.
  json request = json::parse(body, nullptr, false);
  if (request.is_discarded()) return badRequest("the body is not JSON");
  if (!request.is_object()) return badRequest("the body must be a JSON object");
  return request;
}

ApiResult<std::optional<std::string>> requestString(const json& request, std::string_view name) {
  const json* field = fieldOf(request, name);
  if (!field) return std::optional<std::string>{};
  if (!field->is_string()) return badRequest(std::string(name) + ": a string expected");
  return std::optional<std::string>{field->get<std::string>()};
}

ApiResult<bool> requestFlag(const json& request, std::string_view name) {
  const json* field = fieldOf(request, name);
  if (!field) return false;
  if (!field->is_boolean()) return badRequest(std::string(name) + ": true or false expected");
  return field->get<bool>();
}

ApiResult<std::optional<long long>> requestNumber(const json& request, std::string_view name, long long least,
                                                  long long most) {
  const json* field = fieldOf(request, name);
  if (!field) return std::optional<long long>{};
  // The test is on how the number is stored, so 5.0 is refused although its value is whole.
  if (!field->is_number_integer()) return badRequest(std::string(name) + ": a whole number expected");
  // JSON numbers may exceed long long: 18446744073709551615 would turn into -1 if converted
  // directly. An unsigned value above the upper bound becomes most + 1 instead, which the range
  // check then rejects. This needs a most below the largest long long.
  const long long value =
      field->is_number_unsigned() && field->get<unsigned long long>() > static_cast<unsigned long long>(most)
          ? most + 1
          : field->get<long long>();
  if (value < least || value > most)
    return badRequest(std::string(name) + ": " + std::to_string(least) + " to " + std::to_string(most) + " expected");
  return std::optional<long long>{value};
}

ApiResult<std::optional<FormatId>> requestFormat(const json& request) {
  ApiResult<std::optional<std::string>> name = requestString(request, "format");
  if (!name.ok()) return name.error();
  const std::optional<std::string>& given = name.value();
  if (!given) return std::optional<FormatId>{};
  const FormatInfo* info = findFormat(*given);
  if (!info) return badRequest("format: no format called " + *given);
  return std::optional<FormatId>{info->id};
}

ApiResult<ImportedPuzzle> requestPuzzle(const json& request) {
  const json* text = fieldOf(request, "puzzle");
  if (!text) return badRequest("puzzle: missing (the puzzle as text, in any format `formats` lists)");
  if (!text->is_string()) return badRequest("puzzle: a string expected");
  // The format is settled before the import, so an unknown format name gives 400 and not the
  // importer's 422.
  ApiResult<std::optional<FormatId>> format = requestFormat(request);
  if (!format.ok()) return format.error();
  ImportResult imported = importPuzzleText(text->get_ref<const std::string&>(), format.value());
  if (!imported.ok()) return ApiError{422, imported.error()};
  return std::move(imported).value();
}

ApiResult<TechniqueSwitches> requestSwitches(const json& request) {
  TechniqueSwitches switches;
  const json* field = fieldOf(request, "switches");
  if (!field) return switches;
  if (!field->is_array()) return badRequest("switches: an array of switch names expected");
  // The defaults hold only for a missing field. Once a list is given it is the complete set, so an
  // empty array turns everything off.
  switches.setAll(false);
  for (const json& name : *field) {
    bool known = false;
    for (const SwitchInfo& info : kSwitchTable) {
      // The type test must come first, because get_ref throws for an element such as 5; that
      // element stays unknown and is quoted in the error through dump().
      if (name.is_string() && name.get_ref<const std::string&>() == switchName(info)) {
        switches.set(info.id, true);
        known = true;
      }
    }
    if (!known) return badRequest("switches: " + name.dump() + " is no switch (b1, b2, np, ... cc)");
  }
  return switches;
}

ApiResult<Progress> requestProgress(const json& request, const Puzzle& puzzle) {
  const json* field = fieldOf(request, "progress");
  if (!field) return Progress{};
  // An object is read here field by field; a string goes to the shared progress reader, together
  // with the puzzle. Any other type ends in progressOf's 400.
  if (!field->is_string()) return progressOf(*field);
  Result<Progress> read = readProgress(field->get_ref<const std::string&>(), &puzzle);
  if (!read.ok()) return ApiError{422, "progress: " + read.error()};
  return read.value();
}

ApiResult<std::optional<std::string>> requestSwitchNames(const json& request) {
  // Checked here because requestSwitches answers a missing field with its defaults, which could
  // not be told from a list that names them.
  if (!fieldOf(request, "switches")) return std::optional<std::string>{};
  ApiResult<TechniqueSwitches> switches = requestSwitches(request);
  if (!switches.ok()) return switches.error();
  std::string names;
  // Walking the table rather than the request gives table order and each name once, however the
  // request listed them. An empty array yields an empty string, which is not the same as none.
  for (const SwitchInfo& info : kSwitchTable) {
    if (!switches.value().isOn(info.id)) continue;
    if (!names.empty()) names += ',';
    names += switchName(info);
  }
  return std::optional<std::string>{names};
}

ApiResult<Logic> requestLogic(const json& request) {
  ApiResult<std::optional<std::string>> name = requestString(request, "logic");
  if (!name.ok()) return name.error();
  const std::optional<std::string>& given = name.value();
  if (!given) return Logic::Panel;
  const std::optional<Logic> logic = parseLogic(*given);
  if (!logic) return badRequest("logic: panel, killer or all expected");
  return *logic;
}

}  // namespace ks
