#pragma once
// The search meets the same few digits in a rule's cells again and again in different branches: the support of
// a rule of distinct digits is remembered by what it was worked out from, in a table of fixed size allocated
// with the puzzle (a newer entry takes the place of an older one with the same hash).

#include <cstdint>
#include <vector>

#include "search/DistinctSupport.h"

namespace ks {

class SupportMemo {
 public:
  explicit SupportMemo(std::size_t sizeLog2) : entries_(std::size_t{1} << sizeLog2), mask_(entries_.size() - 1) {}

  // The support of rule `rule` over `domains` (its `size` cells) with `forced` digits: remembered, or worked
  // out by `compute` and remembered.
  template <class Compute>
  DistinctSupport supportOf(int rule, const RuleDomains& domains, int size, DigitMask forced, Compute compute) {
    std::uint64_t hash = (static_cast<std::uint64_t>(rule) << 16 | forced) * 0x9E3779B97F4A7C15u;
    for (int i = 0; i < size; ++i) hash = (hash ^ domains[static_cast<std::size_t>(i)]) * 0x100000001B3u;
    Entry& entry = entries_[(hash ^ (hash >> 32)) & mask_];
    if (entry.rule == rule + 1 && entry.forced == forced && entry.domains == domains) return entry.support;
    entry.rule = rule + 1;
    entry.forced = forced;
    entry.domains = domains;
    entry.support = compute();
    return entry.support;
  }

 private:
  struct Entry {
    int rule = 0;  // rule + 1; 0 for an empty entry
    DigitMask forced = 0;
    RuleDomains domains{};
    DistinctSupport support;
  };
  std::vector<Entry> entries_;
  std::size_t mask_;
};

}  // namespace ks
