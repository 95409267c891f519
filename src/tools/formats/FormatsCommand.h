#pragma once
// `killer-sudoku formats`: the exchange formats that PUZZLE arguments and convert know, one example line
// each. Exit 0, or 2 for any argument.

namespace ks {

int runFormatsCommand(int argc, const char* const* argv);

}  // namespace ks
