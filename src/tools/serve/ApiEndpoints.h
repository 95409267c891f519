#pragma once
// The API's endpoints, one function each from the request body (a JSON object) to the answer's JSON: the same
// fields the command line writes with --json. No sockets and no files: a puzzle comes only in the request.

#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/serve/ApiRequest.h"

namespace ks {

// How long one request may keep a worker: the exact solver's limit, and a bound on grading.
inline constexpr double kExactSearchSeconds = 10;
inline constexpr double kGradeSeconds = 10;
inline constexpr double kGenerateSeconds = 20;
inline constexpr long long kLargestSeed = (1LL << 53) - 1;  // what a JSON number holds exactly

class PreparedPuzzles;

struct ApiEndpoint {
  std::string_view name;  // served at /api/NAME
  // The puzzles kept set up are the server's, shared by all its requests.
  ApiResult<nlohmann::json> (*answer)(const nlohmann::json& request, PreparedPuzzles& puzzles);
};

std::span<const ApiEndpoint> apiEndpoints();
const ApiEndpoint* findApiEndpoint(std::string_view name);

}  // namespace ks
