/*
 * Tells the user why a puzzle could not be loaded and holds the program until the end key.
 * reportFileError prints the message, beeps, and only then starts polling the console for keys.
 */
#include "app/FailureReport.h"

#include <string_view>

#include "app/CommandKeys.h"

namespace ks {

namespace {

void printLine(Console& console, std::string_view text) {
  console.printText(text);
  console.newLine();
}

void printMessage(Console& console, LoadFailure failure, const std::string& openedName) {
  switch (failure) {
    case LoadFailure::MissingFile:
      printLine(console, "I can't find a file called " + openedName);
      printLine(console, "press e to finish");
      return;
    case LoadFailure::BadFileName: printLine(console, "bad filename. press e to finish     "); return;
    case LoadFailure::InvalidFile: printLine(console, "invalid file. press e to finish"); return;
  }
}

void waitForEndKey(Console& console) {
  for (;;) {
    // keyOf also turns the end of input into the end key, so a closed window ends this wait. Other
    // keys and empty polls go round again.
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
