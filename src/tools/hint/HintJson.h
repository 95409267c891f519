#pragma once
// A hint for scripts and pages: one JSON object with `breaks`, `solution`, `mistakes` (each with its `cell`),
// `level`, `text` (the hint for people at that level), `step` (the record with the fields of --explain-json, or
// null), `stronger` (what --logic all finds when the logic asked for finds nothing) and `progress` (the
// position after the step when applied, else as the step saw it). Everything is in it whatever the level: the
// level only chooses `text`.

#include <nlohmann/json.hpp>

#include "tools/hint/HintModel.h"

namespace ks {

nlohmann::ordered_json hintJson(const Hint& hint, int level, bool applied);

// The progress as JSON: `placed` (81 digits in reading order, 0 for none), `candidates` (81 strings of the
// open digits) and `grid` (the pencil-mark grid).
nlohmann::ordered_json progressJson(const Progress& progress);

}  // namespace ks
