#pragma once
// The fields of an API request body, read with one message per way they can be wrong. Every field a request
// may carry is read here, so each endpoint reads the same field the same way.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Result.h"
#include "core/TechniqueSwitches.h"
#include "core/UserProgress.h"
#include "formats/FormatTable.h"
#include "formats/ImportRules.h"
#include "solve/Logic.h"

namespace ks {

// An answer other than 200: the status and the one-line reason the answer's "error" field carries.
struct ApiError {
  int status = 400;
  std::string message;
};

template <typename T>
using ApiResult = Result<T, ApiError>;

// The body as a JSON object; 400 when it is not JSON or not an object.
ApiResult<nlohmann::json> parseRequestBody(std::string_view body);

// "puzzle": the puzzle text in any format (optional "format" names it); 400 when missing, 422 with the
// importer's own reason when the text is no puzzle.
ApiResult<ImportedPuzzle> requestPuzzle(const nlohmann::json& request);

// "format": the name of the puzzle's format; none when missing (the format is then recognised by content).
ApiResult<std::optional<FormatId>> requestFormat(const nlohmann::json& request);

// "switches": the names of the switches that are on ("b1" .. "cc"); all on when the field is missing.
ApiResult<TechniqueSwitches> requestSwitches(const nlohmann::json& request);

// "progress": {"placed": 81 characters in reading order, a digit or 0 or "." each, "notes": {"r1c1": "137"}},
// or a text in any form `hint --progress` reads (for an f-puzzles text, of this same puzzle); none when the
// field is missing.
ApiResult<Progress> requestProgress(const nlohmann::json& request, const Puzzle& puzzle);

// "switches" as the command line's SET, comma-separated ("np,b1"); none when missing.
ApiResult<std::optional<std::string>> requestSwitchNames(const nlohmann::json& request);

// "logic": "panel", "killer" or "all"; panel when missing.
ApiResult<Logic> requestLogic(const nlohmann::json& request);

// An optional whole number field within [least, most].
ApiResult<std::optional<long long>> requestNumber(const nlohmann::json& request, std::string_view field,
                                                  long long least, long long most);

// An optional true/false field; false when missing.
ApiResult<bool> requestFlag(const nlohmann::json& request, std::string_view field);

// An optional string field.
ApiResult<std::optional<std::string>> requestString(const nlohmann::json& request, std::string_view field);

}  // namespace ks
