/*
 * Builds the option parser of the interactive program and returns either the filled options or a
 * text with an exit status for the caller to act on. The help footer is put together from the
 * switch table and the sub-command list, so a new entry in either shows up in --help without a
 * change here. The parser writes straight into the options, which are returned only when parsing
 * threw nothing.
 */
#include "shell/CommandLine.h"

#include <CLI/CLI.hpp>

#include "core/TechniqueSwitches.h"
#include "shell/CommandKeys.h"
#include "shell/SubCommands.h"

#ifndef KS_VERSION
#define KS_VERSION "dev"
#endif

namespace ks {

namespace {

std::string keysHelp() {
  std::string text = "\nKeys in the command loop (each one solves the puzzle again from scratch):\n";
  for (const SwitchInfo& info : kSwitchTable) {
    text += "  ";
    text += info.key;
    text += "  ";
    text += switchName(info);
    text += "  ";
    text += info.meaning;
    text += '\n';
  }
  text += "  ";
  text += kAllSwitchesKey;
  text += "  all switches off when all are on, else all on\n  ";
  text += kEndKey;
  text += "  end the program\n";
  if (!subCommands().empty()) {
    text += "\nTools (killer-sudoku NAME --help for each):\n";
    for (const SubCommand& command : subCommands()) {
      text += "  killer-sudoku ";
      text += command.name;
      text += "  ";
      text += command.summary;
      text += '\n';
    }
  }
  return text;
}

}  // namespace

std::variant<ProgramOptions, EarlyExit> parseCommandLine(int argc, const char* const* argv) {
  ProgramOptions options;
  CLI::App app{"Killer sudoku solving assistant: applies the chosen deductions until nothing changes.",
               "killer-sudoku"};
  app.footer(keysHelp());
  app.add_option("PUZZLE", options.puzzlePath, "Puzzle file to open instead of asking for a file name");
  app.add_flag("--headless", options.headless, "No window: typed line and keys from standard input");
  app.add_flag("--cube", options.cube, "After every solve print the candidates as one cube line");
  app.add_flag("--text", options.text, "At the end print the 25 rows of the text screen");
  app.add_option("--png", options.pngPath, "At the end write the screen as a 320 x 200 PNG")->type_name("FILE");
  // A scale outside 1 to 64 is a parse error and so ends in the exit with status 2.
  app.add_option("--scale", options.scale, "Window scale (whole number, 1 or more)")
      ->check(CLI::Range(1, 64))
      ->type_name("N");
  app.set_version_flag("--version", std::string("killer-sudoku ") + KS_VERSION);
  // CLI11 reports help and version by throwing too, and both types derive from ParseError. Their
  // handlers must stay ahead of the general one, or --help would come out as an error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return EarlyExit{app.help(), 0};
  } catch (const CLI::CallForVersion&) {
    return EarlyExit{std::string("killer-sudoku ") + KS_VERSION + "\n", 0};
  } catch (const CLI::ParseError& error) {
    // Newlines in the parser's message become spaces so that the reason stays on one line.
    std::string reason = error.what();
    for (char& ch : reason)
      if (ch == '\n') ch = ' ';
    return EarlyExit{"killer-sudoku: " + reason + " (see --help)\n", 2};
  }
  return options;
}

}  // namespace ks
