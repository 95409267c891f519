// The two exact sum filters the tier is built on, against small cases worked out by hand, and against trying
// every assignment on random candidates.
#include <array>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "killer/DistinctSum.h"
#include "killer/SignedSum.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

using test::digits;

// Checks two functions that narrow each cell to the digits it takes in some assignment reaching a
// sum. distinctSumSupports takes cells that must all differ; signedSumSupports also takes a sign
// per cell, a mask of the cells it must differ from, and a budget after which it gives up. The
// checks build on each other: cases worked out by hand, then the signed search against a plain
// enumeration, then the distinct filter against the signed search.
struct DistinctCase {
  const char* name;
  std::vector<const char*> candidates;
  int sum;
  std::vector<const char*> expected;  // empty strings: no assignment
};

TEST(DistinctSum, KeepsOnlyDigitsOfSomeAssignment) {
  // In the case where the spread fixes every cell, the second cell must be 3, so the first is 1
  // and the last 9 - 3 - 1 = 5.
  const std::vector<DistinctCase> cases{
      {"pair 10: 9 only with 1", {"19", "123"}, 10, {"9", "1"}},
      {"pair 10 near miss: 8 and 2 both open", {"189", "123"}, 10, {"89", "12"}},
      {"combination 1+2+6 cannot spread: two cells hold only 1,2", {"12", "12", "1236"}, 9, {"12", "12", "6"}},
      {"the spread fixes every cell", {"13", "3", "45"}, 9, {"1", "3", "5"}},
      {"no assignment", {"12", "12", "12"}, 6, {"", "", ""}},
      {"sum out of reach", {"9", "8"}, 3, {"", ""}},
      {"one cell", {"123456789"}, 7, {"7"}},
  };
  for (const DistinctCase& c : cases) {
    std::vector<DigitMask> in, out(c.candidates.size());
    for (const char* list : c.candidates) in.push_back(digits(list));
    distinctSumSupports(in, c.sum, out);
    for (std::size_t i = 0; i < in.size(); ++i) EXPECT_EQ(out[i], digits(c.expected[i])) << c.name << " cell " << i;
  }
}

// Every assignment tried, for the expected supports of a random group.
std::vector<DigitMask> bruteForce(const std::vector<SignedCell>& cells, int target) {
  std::vector<DigitMask> out(cells.size());
  std::vector<int> digit(cells.size(), 0);
  const auto visit = [&](auto& self, std::size_t i, int sum) -> void {
    if (i == cells.size()) {
      if (sum != target) return;
      for (std::size_t k = 0; k < cells.size(); ++k) out[k] |= digitBit(digit[k]);
      return;
    }
    for (int d = 1; d <= 9; ++d) {
      if ((cells[i].candidates & digitBit(d)) == 0) continue;
      bool clash = false;
      // Only cells before i hold a digit of the current branch, so a pair is checked at its later
      // cell, through that cell's mask.
      for (std::size_t k = 0; k < i; ++k) clash = clash || (((cells[i].differ >> k) & 1u) && digit[k] == d);
      if (clash) continue;
      digit[i] = d;
      self(self, i + 1, sum + cells[i].sign * d);
    }
  };
  visit(visit, 0, 0);
  return out;
}

TEST(SignedSum, AgreesWithTryingEveryAssignment) {
  std::mt19937 rng(7);
  for (int round = 0; round < 400; ++round) {
    const int n = 1 + static_cast<int>(rng() % 5);
    std::vector<SignedCell> cells(static_cast<std::size_t>(n));
    int target = 0;
    for (int i = 0; i < n; ++i) {
      SignedCell& cell = cells[static_cast<std::size_t>(i)];
      // The extra bit keeps a cell from having no candidates.
      cell.candidates = static_cast<DigitMask>((rng() & kAllDigits) | digitBit(1 + static_cast<int>(rng() % 9)));
      cell.sign = (round % 3 == 0 && i > 0 && (rng() & 1u)) ? -1 : 1;
      // The digits summed here ignore candidates and differ, so a round may have no assignment at
      // all.
      target += cell.sign * (1 + static_cast<int>(rng() % 9));
    }
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < i; ++j)
        if (rng() & 1u) {
          cells[static_cast<std::size_t>(i)].differ |= static_cast<std::uint16_t>(1u << j);
          cells[static_cast<std::size_t>(j)].differ |= static_cast<std::uint16_t>(1u << i);
        }
    std::vector<DigitMask> got(cells.size());
    const SumSearch result = signedSumSupports(cells, target, got, 1000000);
    const std::vector<DigitMask> expected = bruteForce(cells, target);
    // Five cells have at most 9^5 = 59049 assignments, against a budget of a million.
    ASSERT_NE(result, SumSearch::GaveUp);
    EXPECT_EQ(got, expected) << "round " << round;
    // An assignment gives every cell a digit, so the first mask alone tells whether one exists.
    EXPECT_EQ(result == SumSearch::Found, expected[0] != 0) << "round " << round;
  }
}

TEST(SignedSum, GivingUpKeepsEveryCandidate) {
  std::vector<SignedCell> cells(6, SignedCell{kAllDigits, 1, 0});
  // These masks start at zero, so a search that gives up has to write the full candidates itself.
  std::vector<DigitMask> got(cells.size());
  EXPECT_EQ(signedSumSupports(cells, 30, got, 5), SumSearch::GaveUp);
  for (DigitMask m : got) EXPECT_EQ(m, kAllDigits);
}

TEST(DistinctSum, AgreesWithTheSignedSearchOnAllDifferentCells) {
  std::mt19937 rng(11);
  for (int round = 0; round < 300; ++round) {
    const int n = 1 + static_cast<int>(rng() % 6);
    std::vector<SignedCell> cells(static_cast<std::size_t>(n));
    std::vector<DigitMask> candidates;
    for (int i = 0; i < n; ++i) {
      // Each cell differs from all but itself: for n = 3 and i = 1 the mask is 0b111 & ~0b010 =
      // 0b101. Candidates may be empty here.
      cells[static_cast<std::size_t>(i)] = {static_cast<DigitMask>(rng() & kAllDigits), 1,
                                            static_cast<std::uint16_t>(((1u << n) - 1) & ~(1u << i))};
      candidates.push_back(cells[static_cast<std::size_t>(i)].candidates);
    }
    // Ranges from n to 44, so sums out of reach can occur: six different digits make at most 39.
    const int sum = n + static_cast<int>(rng() % (45 - n));
    std::vector<DigitMask> exact(cells.size()), dp(cells.size());
    signedSumSupports(cells, sum, exact, 10000000);
    distinctSumSupports(candidates, sum, dp);
    EXPECT_EQ(dp, exact) << "round " << round;
  }
}

}  // namespace
}  // namespace ks
