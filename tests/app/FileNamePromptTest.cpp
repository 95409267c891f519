/*
 * Types scripted text at the file name prompt and checks the name it returns and the screen it
 * leaves. A name that is too long is refused and asked for again, until one is accepted or the
 * input ends.
 */
#include <gtest/gtest.h>

#include "app/FileNamePrompt.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

struct NameCase {
  const char* typed;
  std::optional<std::string> opened;
};

TEST(AskFileName, AppliesLengthLimitAndExtension) {
  // The limit of 8 counts the text as typed, extension included: abc.txtx has 8 and passes,
  // puzzle01.txt has 12 and is refused. Only a lower-case .txt at the end counts as the extension.
  // Input that ends without a line end still gives a name if something was typed, otherwise
  // nothing.
  const NameCase cases[] = {
      {"puzzle12\n", "puzzle12.txt"},
      {"puzzle123\nabc\n", "abc.txt"},
      {"abc.txt\n", "abc.txt"},
      {"abc.TXT\n", "abc.TXT.txt"},
      {"abc.txtx\n", "abc.txtx.txt"},
      {"puzzle01.txt\nx\n", "x.txt"},
      {"\n", ".txt"},
      {".txt\n", ".txt"},
      {"txt\n", "txt.txt"},
      {"a.txt.txt\nb.txt\n", "b.txt"},
      {"puzzle123\b\n", "puzzle12.txt"},
      {"", std::nullopt},
      {"puzzle", "puzzle.txt"},
      {"puzzle123\n", std::nullopt},
      {"puzzle123\npuz", "puz.txt"},
  };
  for (const NameCase& c : cases) {
    test::ScriptedHost host(c.typed);
    Console console(host);
    EXPECT_EQ(askFileName(console), c.opened) << '"' << c.typed << '"';
  }
}

// A refused name gets the prompt again right behind it, wrapping at column 40, with nothing cleared.
TEST(AskFileName, ShowsThePromptAgainBehindTheRefusedText) {
  test::ScriptedHost host("puzzle123\npuzzle1234567\nabc\n");
  Console console(host);
  ASSERT_EQ(askFileName(console), "abc.txt");
  // The refused line takes 11 columns, so 29 characters of the new prompt fit on row 2 and the
  // last 5 go to row 3.
  const char* rows[] = {
      "enter filename (max 8 characters):",
      "? puzzle123enter filename (max 8 charact",
      "ers):",
      "? puzzle1234567enter filename (max 8 cha",
      "racters):",
      "? abc",
      "",
  };
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(console.text().rowText(row), rows[row - 1]) << "row " << row;
  EXPECT_EQ(console.cursorRow(), 6);
  EXPECT_EQ(console.cursorColumn(), 6) << "the cursor stays right behind the typed name";
}

}  // namespace
}  // namespace ks
