/*
 * Holds the sub-commands in one constant table that pairs a name and a summary with a run
 * function. Callers either walk the whole table, as a help listing needs, or look up one entry by
 * name and call its function. The table lasts as long as the program, so the span and the pointers
 * handed out stay valid.
 */
#include "tools/SubCommands.h"

#include "tools/check/CheckCommand.h"
#include "tools/convert/ConvertCommand.h"
#include "tools/formats/FormatsCommand.h"
#include "tools/generate/GenerateCommand.h"
#include "tools/grade/GradeCommand.h"
#include "tools/picture/PictureCommand.h"
#include "tools/print/PrintCommand.h"
#include "tools/solve/SolveCommand.h"
#include "tools/walkthrough/WalkthroughCommand.h"

namespace ks {

namespace {

// One line per sub-command, in the order --help lists them (the count follows from the lines).
constexpr SubCommand kSubCommands[] = {
    {"check", "check puzzle files: layout problems and the number of solutions", runCheckCommand},
    {"grade", "the smallest sets of technique switches that solve each puzzle", runGradeCommand},
    {"solve", "solve puzzles logically: how far the logic gets, what it needed, a rating", runSolveCommand},
    {"convert", "convert a puzzle between exchange formats", runConvertCommand},
    {"formats", "list the puzzle formats, one example each", runFormatsCommand},
    {"generate", "new puzzles with one solution each, of a level or a technique set", runGenerateCommand},
    {"picture", "draw a board as an SVG, PNG or PDF picture", runPictureCommand},
    {"print", "print puzzles on A4 pages of a PDF, with their solutions if asked", runPrintCommand},
    {"walkthrough", "draw every step of the logical solve on the pages of a PDF", runWalkthroughCommand},
};

}  // namespace

std::span<const SubCommand> subCommands() { return kSubCommands; }

// Compares the whole name, case included: "solve" is found, while "Solve" and "sol" give null,
// which the caller must test before using the entry.
const SubCommand* findSubCommand(std::string_view name) {
  for (const SubCommand& command : kSubCommands)
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace ks
