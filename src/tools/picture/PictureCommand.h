#pragma once
// `killer-sudoku picture PUZZLE [--progress FILE] [--candidates] -o FILE`: the board as a picture.

namespace ks {

int runPictureCommand(int argc, const char* const* argv);

}  // namespace ks
