// Program entry: reads the command line, picks the host (window or headless), runs the program, and writes
// what the command line asked for at the end.
#include <cstdio>
#include <memory>
#include <string>

#include "display/Console.h"
#include "display/PngWriter.h"
#include "display/hosts/HeadlessHost.h"
#include "shell/CommandLine.h"
#include "shell/CubeLine.h"
#include "shell/PuzzleArgument.h"
#include "shell/RunProgram.h"
#include "shell/SubCommands.h"
#ifdef KS_HAVE_SDL
#include "display/hosts/SdlHost.h"
#endif

namespace {

// Exit status when no host can be opened or the PNG cannot be written; a failed import gives 1
// instead.
constexpr int kUsageError = 2;

// Headless is tested ahead of the build switch, so that choice works without SDL too; main prints
// reason when the result is null.
std::unique_ptr<ks::Host> openHost(const ks::ProgramOptions& options, std::string& reason) {
  if (options.headless) return std::make_unique<ks::HeadlessHost>(stdin, stderr);
#ifdef KS_HAVE_SDL
  return ks::openSdlHost(ks::SdlHostOptions{options.scale}, reason);
#else
  reason = "this build has no window support";
  return nullptr;
#endif
}

void printTextScreen(const ks::Console& console) {
  for (int row = 1; row <= ks::kTextRows; ++row) std::printf("%s\n", console.text().rowText(row).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    // A sub-command takes over before the options are parsed. Its arguments are shifted by one so
    // that its argv[0] is its own name: three arguments with "grade" second arrive as two,
    // starting at "grade".
    if (const ks::SubCommand* command = ks::findSubCommand(argv[1])) return command->run(argc - 1, argv + 1);
  }
  auto parsed = ks::parseCommandLine(argc, argv);
  if (auto* early = std::get_if<ks::EarlyExit>(&parsed)) {
    std::fputs(early->message.c_str(), early->status == 0 ? stdout : stderr);
    return early->status;
  }
  const auto& options = std::get<ks::ProgramOptions>(parsed);
  std::optional<ks::Puzzle> imported;
  // A failed import ends the run here, before a window opens.
  if (options.puzzlePath && !ks::importProgramPuzzle(*options.puzzlePath, imported)) return 1;

  std::string reason;
  std::unique_ptr<ks::Host> host = openHost(options, reason);
  if (!host) {
    std::fprintf(stderr, "killer-sudoku: cannot open a window (%s); run with --headless to use the terminal\n",
                 reason.c_str());
    return kUsageError;
  }

  // Built on the host and therefore declared after it: locals are destroyed in reverse order, so
  // the host outlives the console.
  ks::Console console(*host);
  // The solver state is large (fixed-size scratch tables), so it lives on the heap, once, for the whole run.
  auto state = std::make_unique<ks::SolverState>();
  ks::SolveObserver afterSolve = [&options](const ks::SolverState& solved) {
    if (options.cube) std::printf("%s\n", ks::cubeLine(solved.cube).c_str());
  };
  ks::ProgramEnd end = ks::runProgram(console, *state, options.puzzlePath, afterSolve, imported);

  std::fflush(stdout);
  if (options.text) printTextScreen(console);
  // Written after the run, so the picture shows the last screen; a failure here replaces the run's
  // own exit status.
  if (options.pngPath && !ks::writePng(console.canvas(), *options.pngPath, reason)) {
    std::fprintf(stderr, "killer-sudoku: cannot write %s: %s\n", options.pngPath->c_str(), reason.c_str());
    return kUsageError;
  }
  return static_cast<int>(end);
}
