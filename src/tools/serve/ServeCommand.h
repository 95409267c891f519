#pragma once
// `killer-sudoku serve [--port N] [--bind ADDRESS] [--open] [--workers N]`: the page to solve on, and its API.

namespace ks {

int runServeCommand(int argc, const char* const* argv);

}  // namespace ks
