#pragma once
// `killer-sudoku generate [--count N] [--seed S] [--start K] [--level L | --needs T | --switches SET] ...`:
// new puzzles with one solution each, of a level, a needed technique or an exact set of switches, written
// in any puzzle format or as JSON Lines.

namespace ks {

int runGenerateCommand(int argc, const char* const* argv);

}  // namespace ks
