#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/ExitStatus.h"
#include "core/Result.h"
#include "explain/SolveExplainer.h"
#include "solve/Logic.h"

namespace ks {

struct ProgramOptions {
  std::optional<std::string> puzzlePath;
  bool headless = false;
  bool cube = false;
  bool text = false;
  std::optional<std::string> pngPath;
  int scale = 0;                                // 0 = the largest whole scale that fits the display
  ExplainFormat explain = ExplainFormat::None;  // --why alone asks for text
  std::optional<CellQuery> why;
  Logic logic = Logic::Panel;
};

// What the command line asks for: a run, or text to print and the exit status to end with (help, version,
// or a one-line reason why the command line cannot be used).
struct EarlyExit {
  std::string message;
  ExitStatus status;
};

// One tool of `killer-sudoku NAME`, as --help lists it. main() hands the list in, so that the command line
// needs nothing of the tools themselves.
struct ToolSummary {
  std::string_view name;
  std::string_view summary;
};

Result<ProgramOptions, EarlyExit> parseCommandLine(int argc, const char* const* argv,
                                                   std::span<const ToolSummary> tools = {});

}  // namespace ks
