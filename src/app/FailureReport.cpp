#include "app/FailureReport.h"

#include <string_view>

#include "app/CommandKeys.h"

namespace ks {

namespace {

void printLine(Console& console, std::string_view text) {
  console.printText(text);
  console.newLine();
}

// The words of the failure are the ones every part of the program uses (loadFailureMessage); the screen adds
// the way out. deliberate: the bad-filename line keeps its five trailing blanks.
void printMessage(Console& console, LoadFailure failure, const std::string& openedName) {
  const std::string message = loadFailureMessage(failure, openedName);
  switch (failure) {
    case LoadFailure::MissingFile:
      printLine(console, message);
      printLine(console, "press e to finish");
      return;
    case LoadFailure::BadFileName: printLine(console, message + ". press e to finish     "); return;
    case LoadFailure::InvalidFile: printLine(console, message + ". press e to finish"); return;
  }
}

void waitForEndKey(Console& console) {
  for (;;) {
    std::optional<char> key = keyOf(console.pollKey());
    if (key && *key == kEndKey) return;
  }
}

}  // namespace

void reportFileError(Console& console, LoadFailure failure, const std::string& openedName) {
  console.newLine();
  printMessage(console, failure, openedName);
  console.beep();
  waitForEndKey(console);
}

}  // namespace ks
