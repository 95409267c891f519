#include "search/DistinctSupport.h"

#include <bit>

namespace ks {

// A digit stays in a cell when the other cells can take distinct digits that complete one of the sets with
// it: backward from the full sets, the sets the first cells may hold so that the rest can finish one; then
// forward, the sets the first cells do hold on the way to a full one.
DistinctSupport supportOfDistinct(const RuleDomains& domains, int size, const DigitSets& sets) {
  DistinctSupport support;
  std::array<DigitSets, kSide + 1> completing;
  completing[static_cast<std::size_t>(size)] = sets;
  for (int i = size - 1; i >= 0; --i) {
    for (unsigned left = domains[static_cast<std::size_t>(i)] >> 1; left != 0; left &= left - 1)
      digitsets::orWithoutDigit(completing[static_cast<std::size_t>(i) + 1], std::countr_zero(left),
                                completing[static_cast<std::size_t>(i)]);
    if (completing[static_cast<std::size_t>(i)].empty()) return support;
  }
  if (!completing[0].has(0)) return support;
  DigitSets reached;
  reached.add(0);
  for (int i = 0; i < size; ++i) {
    DigitSets next;
    DigitMask keep = 0;
    for (unsigned left = domains[static_cast<std::size_t>(i)] >> 1; left != 0; left &= left - 1) {
      const int d = std::countr_zero(left);
      DigitSets with;
      digitsets::orWithDigit(reached, d, with);
      with = digitsets::intersection(with, completing[static_cast<std::size_t>(i) + 1]);
      if (with.empty()) continue;
      keep = static_cast<DigitMask>(keep | digitBit(d + 1));
      for (std::size_t w = 0; w < 8; ++w) next.words[w] |= with.words[w];
    }
    if (keep == 0) return support;
    support.keep[static_cast<std::size_t>(i)] = keep;
    reached = next;
  }
  support.required = digitsets::commonDigits(reached);
  support.possible = true;
  return support;
}

}  // namespace ks
