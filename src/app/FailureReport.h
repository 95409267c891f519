#pragma once

#include <string>

#include "display/Console.h"
#include "io/PuzzleLoader.h"

namespace ks {

// Prints the message of a loading failure on the lines below the cursor, beeps and waits for the key "e"
// (lower case only). The caller then ends the program with exit status 1. `openedName` is the name as it was
// opened, ".txt" included when it was appended.
void reportFileError(Console& console, LoadFailure failure, const std::string& openedName);

}  // namespace ks
