// Program entry: reads the command line, picks the host (window or headless), runs the program, and writes
// what the command line asked for at the end.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/PngTarget.h"
#include "app/RunProgram.h"
#include "display/Console.h"
#include "display/PngWriter.h"
#include "display/hosts/HeadlessHost.h"
#include "explain/SolveExplainer.h"
#include "io/Output.h"
#include "io/OutputFile.h"
#include "io/PuzzleArgument.h"
#include "solve/CubeLine.h"
#include "tools/SubCommands.h"
#ifdef KS_HAVE_SDL
#include "display/hosts/SdlHost.h"
#endif
#ifdef KS_HAVE_SERVE
#include "tools/serve/ServeCommand.h"
#endif

namespace {

std::unique_ptr<ks::Host> openHost(const ks::ProgramOptions& options, const std::function<void()>& lastWords,
                                   std::string& reason) {
  if (options.headless) return std::make_unique<ks::HeadlessHost>(stdin, stderr);
#ifdef KS_HAVE_SDL
  return ks::openSdlHost(ks::SdlHostOptions{options.scale, lastWords}, reason);
#else
  (void)lastWords;
  reason = "this build has no window support";
  return nullptr;
#endif
}

std::vector<ks::ToolSummary> toolSummaries() {
  std::vector<ks::ToolSummary> tools;
  for (const ks::SubCommand& command : ks::subCommands()) tools.push_back({command.name, command.summary});
  return tools;
}

void printTextScreen(const ks::Console& console) {
  for (int row = 1; row <= ks::kTextRows; ++row) ks::standardOutput().writeLine(console.text().rowText(row));
}

// What the command line asked the run to leave behind: the text screen and the PNG. False when the PNG
// could not be written (said on standard error).
bool writeWhatTheRunLeaves(const ks::Console& console, const ks::ProgramOptions& options) {
  if (options.text) printTextScreen(console);
  if (!options.pngPath) return true;
  const ks::Result<std::string> png = ks::encodePng(console.canvas());
  const ks::Result<void> written =
      png.ok() ? ks::writeOutputFile(*options.pngPath, png.value()) : ks::Result<void>(ks::Error{png.error()});
  if (written.ok()) return true;
  std::fprintf(stderr, "killer-sudoku: %s\n", ks::cannotWrite(*options.pngPath, written.error()).c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  ks::guardStandardDescriptors();
  if (argc > 1) {
#ifdef KS_HAVE_SERVE
    if (std::string_view(argv[1]) == "serve") return ks::runServeCommand(argc - 1, argv + 1);
#endif
    if (const ks::SubCommand* command = ks::findSubCommand(argv[1])) return command->run(argc - 1, argv + 1);
  }
  auto parsed = ks::parseCommandLine(argc, argv, toolSummaries());
  if (!parsed.ok()) {
    const ks::EarlyExit& early = parsed.error();
    if (early.status != ks::ExitStatus::Ok) {
      std::fputs(early.message.c_str(), stderr);
      return ks::exitCode(early.status);
    }
    ks::standardOutput().write(early.message);
    return ks::standardOutput().exitStatus(early.status);
  }
  const auto& options = parsed.value();
  ks::PngTarget png;
  if (options.pngPath) {
    if (std::optional<std::string> refused = png.claim(*options.pngPath, options.puzzlePath)) {
      std::fprintf(stderr, "killer-sudoku: %s\n", ks::cannotWrite(*options.pngPath, *refused).c_str());
      return ks::exitCode(ks::ExitStatus::Usage);
    }
  }
  std::optional<ks::Puzzle> imported;
  if (options.puzzlePath && !ks::importProgramPuzzle(*options.puzzlePath, imported)) {
    png.release();
    return ks::exitCode(ks::ExitStatus::Failed);
  }

  // The window can be lost at any time (the display went away); the screen as it then was is still written.
  const ks::Console* shownConsole = nullptr;
  const std::function<void()> lastWords = [&shownConsole, &options] {
    if (shownConsole != nullptr) writeWhatTheRunLeaves(*shownConsole, options);
  };
  std::string reason;
  std::unique_ptr<ks::Host> host = openHost(options, lastWords, reason);
  if (!host) {
    std::fprintf(stderr, "killer-sudoku: cannot open a window (%s); run with --headless to use the terminal\n",
                 reason.c_str());
    png.release();
    return ks::exitCode(ks::ExitStatus::Usage);
  }

  ks::Console console(*host);
  shownConsole = &console;
  // Forgotten again before the console goes, while the window may still be lost.
  const std::unique_ptr<const ks::Console*, void (*)(const ks::Console**)> forgetConsole(
      &shownConsole, [](const ks::Console** shown) { *shown = nullptr; });
  // The solver state is large (fixed-size scratch tables), so it lives on the heap, once, for the whole run.
  auto state = std::make_unique<ks::SolverState>();
  ks::SolveExplainer explainer(options.explain, options.why, options.logic);
  ks::SolveObserver afterSolve = [&options, &explainer](const ks::SolverState& solved) {
    if (explainer.active()) ks::standardOutput().write(explainer.explainNext(solved));
    if (options.cube) ks::standardOutput().writeLine(ks::cubeLine(solved.cube));
  };
  ks::ProgramEnd end = ks::runProgram(console, *state, options.puzzlePath, afterSolve, imported, options.logic);

  if (!writeWhatTheRunLeaves(console, options)) return ks::exitCode(ks::ExitStatus::Usage);
  return ks::standardOutput().exitStatus(end == ks::ProgramEnd::Finished ? ks::ExitStatus::Ok : ks::ExitStatus::Failed);
}
