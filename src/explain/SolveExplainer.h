#pragma once
// The explanation the command line asked for, one per solve of the run: --explain (text), --explain-json
// (JSON Lines), --why (only the records that changed one cell or candidate).

#include <optional>
#include <string>

#include "core/SolverState.h"
#include "explain/CellNames.h"
#include "solve/Logic.h"

namespace ks {

enum class ExplainFormat { None, Text, Json };

class SolveExplainer {
 public:
  SolveExplainer(ExplainFormat format, std::optional<CellQuery> why, Logic logic = Logic::Panel)
      : format_(format), why_(why), logic_(logic) {}

  bool active() const { return format_ != ExplainFormat::None; }

  // Explains the solve whose result `solved` holds by solving its puzzle again with the same switches and a
  // log; solves are numbered from 1 in the order they are explained.
  std::string explainNext(const SolverState& solved);

 private:
  ExplainFormat format_;
  std::optional<CellQuery> why_;
  Logic logic_;
  int solves_ = 0;
};

}  // namespace ks
