/*
 * Turns the program's arguments into a ProgramOptions, or into an EarlyExit with a text and an
 * exit status. parseCommandLine declares the options on a CLI11 parser, which fills ProgramOptions
 * while it parses, directly or through callbacks. A validator runs before its option's callback
 * and returns an empty string for a value it accepts, else the reason for refusing it. Help,
 * version and unusable arguments leave the parser as exceptions and become EarlyExit values.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <CLI/CLI.hpp>

#include "app/CommandKeys.h"
#include "core/TechniqueSwitches.h"
#include "formats/FormatText.h"

#ifndef KS_VERSION
// Stands in when the build defines no version; both the version flag and the text returned for it
// use this macro.
#define KS_VERSION "dev"
#endif

namespace ks {

namespace {

// The switch rows are read from kSwitchTable, so a switch added there appears in the help without
// a change here. An empty tool list leaves out the whole Tools section.
std::string keysHelp(std::span<const ToolSummary> tools) {
  std::string text = "\nKeys in the command loop (each one solves the puzzle again from scratch):\n";
  for (const SwitchInfo& info : kSwitchTable) {
    text += "  ";
    text += info.key;
    text += "  ";
    text += switchName(info.id);
    text += "  ";
    text += info.meaning;
    text += '\n';
  }
  text += "  ";
  text += kAllSwitchesKey;
  text += "  all switches off when all are on, else all on\n  ";
  text += kEndKey;
  text += "  end the program\n";
  if (!tools.empty()) {
    text += "\nTools (killer-sudoku NAME --help for each):\n";
    std::size_t widest = 0;
    for (const ToolSummary& command : tools) widest = std::max(widest, command.name.size());
    for (const ToolSummary& command : tools) {
      text += "  killer-sudoku ";
      text += command.name;
      // Pads each name to the widest plus two blanks, so the summaries line up: with a widest name
      // of 8, a name of 5 gets 8 - 5 + 2 = 5 blanks. widest is the maximum over the same list, so
      // the unsigned subtraction cannot wrap.
      text.append(widest - command.name.size() + 2, ' ');
      text += command.summary;
      text += '\n';
    }
  }
  return text;
}

// The option parser takes the argument after --png as its value whatever it looks like; a FILE that looks like
// an option is the next option, and the FILE is missing (a file whose name starts with "-" is named "./-x").
std::string fileNotAnOption(const std::string& value) {
  // The size test lets a lone "-" through as a FILE and keeps front() away from an empty string.
  return value.size() > 1 && value.front() == '-' ? std::string("missing FILE (") + value + " is an option)" : "";
}

// Digits only: no sign, no blanks, no base prefix, no fraction.
std::string wholeNumberOnly(const std::string& value) {
  // An empty value needs its own test, because the search for a non-digit finds nothing in it
  // either.
  const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) return value + " is not a whole number";
  // Refuses "0" and "000" alike, while "010" passes and is later read as decimal 10.
  if (value.find_first_not_of('0') == std::string::npos) return "the scale is 1 or more";
  return "";
}

// A scale too large for any display is lowered to what fits when the window opens, so a number too large for
// an int is simply the largest int.
int scaleOf(const std::string& digits) {
  int value = 0;
  // wholeNumberOnly has already refused everything but digits, so the only error left here is a
  // number out of range.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)end;
  return error == std::errc{} ? value : std::numeric_limits<int>::max();
}

void addExplainOptions(CLI::App& app, ProgramOptions& options) {
  auto* text = app.add_flag_callback(
      "--explain", [&options] { options.explain = ExplainFormat::Text; },
      "After every solve print why each candidate went, before its cube line");
  auto* json = app.add_flag_callback(
      "--explain-json", [&options] { options.explain = ExplainFormat::Json; },
      "The same as JSON Lines: one object per deduction, then one summary per solve");
  // Giving both flags is a parse error, so neither can silently win over the other.
  text->excludes(json);
  app.add_option_function<std::string>(
         "--why",
         [&options](const std::string& value) {
           // The check below has already accepted the value when this callback runs, so the query
           // parses here.
           options.why = parseCellQuery(value);
           // Fills in a format only if none is chosen. --explain-json with --why gives JSON in
           // either order of the callbacks, since the flag's own callback assigns its format
           // unconditionally.
           if (options.explain == ExplainFormat::None) options.explain = ExplainFormat::Text;
         },
         "Explain only the deductions that changed this cell, or this digit of it (r3c4, r3c4:5)")
      ->check(
          [](const std::string& value) {
            return parseCellQuery(value)
                       ? std::string()
                       : "'" + printable(value) + "' is not a cell r1c1..r9c9 with an optional :DIGIT";
          },
          "")
      ->type_name("CELL[:DIGIT]");
}

}  // namespace

Result<ProgramOptions, EarlyExit> parseCommandLine(int argc, const char* const* argv,
                                                   std::span<const ToolSummary> tools) {
  ProgramOptions options;
  CLI::App app{"Killer sudoku solving assistant: applies the chosen deductions until nothing changes.",
               "killer-sudoku"};
  app.footer(keysHelp(tools));
  app.add_option("PUZZLE", options.puzzlePath, "Puzzle file to open instead of asking for a file name");
  app.add_flag("--headless", options.headless, "No window: typed line and keys from standard input");
  app.add_flag("--cube", options.cube, "After every solve print the candidates as one cube line");
  app.add_flag("--text", options.text, "At the end print the 25 rows of the text screen");
  app.add_option("--png", options.pngPath, "At the end write the screen as a 320 x 200 PNG")
      ->check(CLI::Validator(fileNotAnOption, ""))
      ->type_name("FILE");
  // Kept as text so that the validator sees the digits as typed and a number beyond int reaches
  // scaleOf instead of failing in the parser. It stays empty without --scale, which leaves
  // options.scale at 0.
  std::string scaleText;
  app.add_option("--scale", scaleText, "Window scale (whole number, 1 or more; lowered to what fits the display)")
      ->check(CLI::Validator(wholeNumberOnly, ""))
      ->type_name("N");
  addExplainOptions(app, options);
  // The callback dereferences parseLogic without a test because the check attached below refuses
  // each value that it cannot parse.
  app.add_option_function<std::string>(
         "--logic", [&options](const std::string& value) { options.logic = *parseLogic(value); },
         "panel: the techniques as switched (the default); killer: all of them, then the killer tier; all: the "
         "tier with forcing")
      ->check([](const std::string& value) { return parseLogic(value) ? std::string() : "panel, killer or all"; }, "")
      ->type_name("LOGIC");
  app.set_version_flag("--version", std::string("killer-sudoku ") + KS_VERSION);
  // In CLI11 the help and version exceptions are ParseErrors too, so their handlers must stand
  // before the general one; behind it, --help would end as a usage error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return EarlyExit{app.help(), ExitStatus::Ok};
  } catch (const CLI::CallForVersion&) {
    return EarlyExit{std::string("killer-sudoku ") + KS_VERSION + "\n", ExitStatus::Ok};
  } catch (const CLI::ParseError& error) {
    std::string reason = error.what();
    // A parser message may span lines; blanks in place of the breaks keep the reason on one line.
    for (char& ch : reason)
      if (ch == '\n') ch = ' ';
    return EarlyExit{"killer-sudoku: " + reason + " (see --help)\n", ExitStatus::Usage};
  }
  if (!scaleText.empty()) options.scale = scaleOf(scaleText);
  return options;
}

}  // namespace ks
