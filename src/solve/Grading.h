#pragma once
// Grading a puzzle by the techniques it needs: which smallest sets of switches solve it. A set solves the
// puzzle when the solve with exactly those switches on places a digit in every cell and finds no
// contradiction. The search is pure: it says which sets to solve next and learns from their outcomes, so the
// solves can run anywhere (one thread or many).
//
// The search assumes one thing it does not check: a puzzle that all fourteen switches together do not solve
// is solved by no smaller set either. Beyond that it assumes nothing about supersets: a set that fails says
// nothing about the sets that contain it, so every set of a size is solved before the next size starts.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/SolverState.h"

namespace ks {

// Bit i stands for the switch whose enum value is i (panel order).
using SwitchSet = std::uint16_t;
inline constexpr SwitchSet kAllSwitches = (1u << kSwitchCount) - 1;

int switchCount(SwitchSet set);
bool contains(SwitchSet set, Switch s);
void applySwitches(TechniqueSwitches& switches, SwitchSet set);

// Every set of exactly `size` switches, in lexicographic order of their switches in panel order.
std::vector<SwitchSet> setsOfSize(int size);

struct SolveOutcome {
  bool solved = false;  // every cell placed and no contradiction
  int candidatesLeft = 0;
  int passes = 0;
};

// One solve of the state's puzzle with exactly `set` on.
SolveOutcome solveWithSwitches(SolverState& state, SwitchSet set);

struct GradeResult {
  SolveOutcome allOn;              // the solve with all fourteen on
  std::optional<int> minSwitches;  // the size of the smallest solving sets; none when all fourteen fail
  std::vector<SwitchSet> sets;     // every solving set of that size, in the order of setsOfSize
  SwitchSet common = 0;            // the switches in every one of `sets`
  int solves = 0;
};

class GradingSearch {
 public:
  GradingSearch();

  // The sets to solve next; empty once the search is finished.
  std::span<const SwitchSet> round() const { return round_; }
  // The outcomes of round(), in its order.
  void record(std::span<const SolveOutcome> outcomes);
  bool finished() const { return round_.empty(); }
  const GradeResult& result() const { return result_; }

 private:
  void startSize(int size);
  void finish(int size, std::vector<SwitchSet> solving);

  std::vector<SwitchSet> round_;
  int size_ = -1;  // -1 while the round is the solve with all fourteen on
  GradeResult result_;
};

}  // namespace ks
