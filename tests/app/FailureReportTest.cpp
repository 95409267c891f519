/*
 * Prints the report of a failed load on a console with a scripted host, then reads back the text
 * rows, the cursor, the beeps and the number of keys polled. The report ends by waiting for a key,
 * but it also returns when the script has no more keys, which lets the first two tests run without
 * any.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/FailureReport.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

struct ReportCase {
  LoadFailure failure;
  std::string row2;
  std::string row3;
  int cursorRow;
};

// Pads to the 40 columns of a row. The text must not be longer than that, or the unsigned
// subtraction wraps to a huge count.
std::string overX(const std::string& text) { return text + std::string(40 - text.size(), 'x'); }

// Rows 2 and 3 are filled with x first, so that the screen shows exactly which cells the message wrote,
// blanks included.
TEST(ReportFileError, PrintsTheMessageBelowTheTypedName) {
  const std::string xs(40, 'x');
  // The bad filename text is 31 characters and 5 blanks, so just 4 of the 40 x remain behind it.
  const ReportCase cases[] = {
      {LoadFailure::MissingFile, overX("I can't find a file called abc.txt"), overX("press e to finish"), 4},
      {LoadFailure::BadFileName, overX("bad filename. press e to finish     "), xs, 3},
      {LoadFailure::InvalidFile, overX("invalid file. press e to finish"), xs, 3},
  };
  for (const ReportCase& c : cases) {
    test::ScriptedHost host;
    Console console(host);
    console.moveCursor(2, 1);
    console.printText(xs + xs);
    console.moveCursor(1, 1);
    console.printText("? abc.txt");
    reportFileError(console, c.failure, "abc.txt");
    EXPECT_EQ(console.text().rowText(1), "? abc.txt");
    EXPECT_EQ(console.text().rowText(2), c.row2);
    EXPECT_EQ(console.text().rowText(3), c.row3);
    EXPECT_EQ(console.cursorRow(), c.cursorRow);
    EXPECT_EQ(console.cursorColumn(), 1);
    EXPECT_EQ(host.beeps, 1);
  }
}

// The fixed words take 27 columns, which leaves 13 for the name; the rest goes to row 3 and pushes
// the key prompt down to row 4.
TEST(ReportFileError, LongNameRunsOnIntoTheNextRow) {
  test::ScriptedHost host;
  Console console(host);
  reportFileError(console, LoadFailure::MissingFile, "a-rather-long-name.txt");
  EXPECT_EQ(console.text().rowText(2), "I can't find a file called a-rather-long");
  EXPECT_EQ(console.text().rowText(3), "-name.txt");
  EXPECT_EQ(console.text().rowText(4), "press e to finish");
}

TEST(ReportFileError, WaitsForLowerCaseE) {
  // The six polls are x, E, escape, q, blank and e, and z stays unread. A hex digit right behind
  // \x1b would become part of the escape.
  test::ScriptedHost host("", "xE\x1bq ez");
  Console console(host);
  reportFileError(console, LoadFailure::InvalidFile, "p.txt");
  EXPECT_EQ(host.polls, 6) << "every key before the first 'e' is read and ignored, nothing after it";
  EXPECT_EQ(console.pollKey(), KeyEvent::pressed('z'));
}

}  // namespace
}  // namespace ks
