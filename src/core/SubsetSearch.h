#pragma once
// The search shared by the naked subsets, the hidden subsets and the fish. Each of them looks at a 9 x 9 table
// of nine members against nine places, kept as one mask of places per member:
//
//   naked subsets   members = the cells of a unit,  places = digits          (member covers the digits open in it)
//   hidden subsets  members = digits,               places = cells of a unit (the cells where the digit is open)
//   fish            members = columns,              places = rows            (the rows where the digit is open)
//
// When k members together cover exactly k places, those places belong to those members, so every other member
// loses them. Removals take effect at once, so the order below is behaviour, not a detail:
//   - sets of k members are tried in ascending lexicographic order;
//   - a member may join a set when its tally (the number of places it covered when the search began) lies in
//     2..k; the tally is not refreshed as removals lower it, so a member keeps the eligibility it started with;
//   - the union of a set is read from the table as it stands when the set is tried;
//   - a set is applied whenever its union has exactly k places, also when that removes nothing.
// Eligibility never changes during a search, so the sets are formed from the list of eligible members only,
// which yields the same sets in the same order as testing each member when its loop reaches it.

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/SolverState.h"

namespace ks {

inline constexpr int kSubsetMembers = 9;

using PlaceMask = std::uint16_t;   // bit j: place j, 0..8
using MemberMask = std::uint16_t;  // bit i: member i, 0..8

// Whether every place of the union must be covered by at least two members of the set. The hidden triples and
// quads make this test; with it a cell holding only one digit of the set drops the set.
enum class SharedPlaces { NotRequired, Required };

// Per set size k (2..4) and cover mask: 1 when the mask has 2..k places, the members that may join a set.
struct EligibleCovers {
  std::array<std::array<std::uint8_t, 512>, 5> of{};
  constexpr EligibleCovers() {
    for (int k = 2; k <= 4; ++k)
      for (int mask = 0; mask < 512; ++mask) {
        const int tally = digitCount(static_cast<DigitMask>(mask));
        of[k][mask] = tally >= 2 && tally <= k ? 1 : 0;
      }
  }
};
inline constexpr EligibleCovers kEligibleCovers{};

// Places that exactly one of the chosen members covers.
inline PlaceMask placesCoveredOnce(const std::array<PlaceMask, kSubsetMembers>& covers, MemberMask members) {
  PlaceMask once = 0;
  PlaceMask twice = 0;
  for (MemberMask rest = members; rest != 0; rest &= static_cast<MemberMask>(rest - 1)) {
    const PlaceMask c = covers[std::countr_zero(rest)];
    twice |= static_cast<PlaceMask>(once & c);
    once |= c;
  }
  return static_cast<PlaceMask>(once & ~twice);
}

// Runs one search over `covers`, which it keeps current as it applies sets. For each applied set it first takes
// the union's places from every other member of the table and then calls applyToBoard(members, places), which
// makes the same removals on the board.
template <typename ApplyToBoard>
class SubsetSearch {
 public:
  SubsetSearch(std::array<PlaceMask, kSubsetMembers>& covers, int size, SharedPlaces shared, ApplyToBoard& applyToBoard)
      : covers_(covers), size_(size), shared_(shared), applyToBoard_(applyToBoard) {
    const std::array<std::uint8_t, 512>& eligibleCover = kEligibleCovers.of[size];
    // Nine independent look-ups joined into one mask; most units have too few eligible members for any set,
    // and for those the list below is never built.
    unsigned members = 0;
    for (int i = 0; i < kSubsetMembers; ++i) members |= static_cast<unsigned>(eligibleCover[covers[i] & 0x1FF]) << i;
    eligibleMembers_ = static_cast<MemberMask>(members);
  }

  void run() {
    if (digitCount(eligibleMembers_) < size_) return;
    for (MemberMask rest = eligibleMembers_; rest != 0; rest &= static_cast<MemberMask>(rest - 1))
      eligible_[eligibleCount_++] = std::countr_zero(rest);
    extend(0, 0, 0, 0);
  }

 private:
  // Picks the next member of the set from eligible_[from..]. `united` is the union of the members chosen so
  // far; it stays valid while their extensions are tried, because applying a set never touches its own members.
  void extend(int from, int chosen, MemberMask members, PlaceMask united) {
    if (chosen == size_) {
      tryApply(members, united);
      return;
    }
    const int last = eligibleCount_ - (size_ - chosen);
    for (int at = from; at <= last; ++at) {
      const int member = eligible_[at];
      const PlaceMask grown = static_cast<PlaceMask>(united | covers_[member]);
      // A union past k places cannot shrink again by adding members: no extension of this choice applies.
      if (digitCount(grown) > size_) continue;
      extend(at + 1, chosen + 1, static_cast<MemberMask>(members | (1u << member)), grown);
    }
  }

  void tryApply(MemberMask members, PlaceMask united) {
    if (digitCount(united) != size_) return;
    if (shared_ == SharedPlaces::Required && placesCoveredOnce(covers_, members) != 0) return;
    for (int i = 0; i < kSubsetMembers; ++i)
      if ((members & (1u << i)) == 0) covers_[i] &= static_cast<PlaceMask>(~united);
    applyToBoard_(members, united);
  }

  std::array<PlaceMask, kSubsetMembers>& covers_;
  const int size_;
  const SharedPlaces shared_;
  ApplyToBoard& applyToBoard_;
  MemberMask eligibleMembers_ = 0;
  std::array<int, kSubsetMembers> eligible_{};  // the eligible members in ascending order, built by run()
  int eligibleCount_ = 0;
};

template <typename ApplyToBoard>
void searchSubsets(std::array<PlaceMask, kSubsetMembers>& covers, int size, SharedPlaces shared,
                   ApplyToBoard&& applyToBoard) {
  SubsetSearch<std::remove_reference_t<ApplyToBoard>> search(covers, size, shared, applyToBoard);
  search.run();
}

}  // namespace ks
