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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Bit i set when cover i has 2..k places: the members that may join a set of size k.
inline MemberMask eligibleMembers(const std::array<PlaceMask, kSubsetMembers>& covers, int k) {
  const std::array<std::uint8_t, 512>& eligibleCover = kEligibleCovers.of[k];
  unsigned members = 0;
#if defined(__SSE2__)
  // Members 0..7 in the eight lanes of one register, their places counted in every lane at once.
  __m128i x = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(covers.data())), _mm_set1_epi16(0x1FF));
  x = _mm_sub_epi16(x, _mm_and_si128(_mm_srli_epi16(x, 1), _mm_set1_epi16(0x5555)));
  x = _mm_add_epi16(_mm_and_si128(x, _mm_set1_epi16(0x3333)),
                    _mm_and_si128(_mm_srli_epi16(x, 2), _mm_set1_epi16(0x3333)));
  x = _mm_and_si128(_mm_add_epi16(x, _mm_srli_epi16(x, 4)), _mm_set1_epi16(0x0F0F));
  x = _mm_and_si128(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), _mm_set1_epi16(0x1F));
  const __m128i fits = _mm_and_si128(_mm_cmpgt_epi16(x, _mm_set1_epi16(1)),
                                     _mm_cmplt_epi16(x, _mm_set1_epi16(static_cast<short>(k + 1))));
  members = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(fits, fits))) & 0xFFu;
#else
  // Eight independent look-ups joined into one mask.
  for (int i = 0; i < 8; ++i) members |= static_cast<unsigned>(eligibleCover[covers[i] & 0x1FF]) << i;
#endif
  members |= static_cast<unsigned>(eligibleCover[covers[8] & 0x1FF]) << 8;
  return static_cast<MemberMask>(members);
}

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
// makes the same removals on the board. The set size is a template argument, so that the choice of the k
// members unrolls into k nested loops.
template <int Size, typename ApplyToBoard>
class SubsetSearch {
 public:
  SubsetSearch(std::array<PlaceMask, kSubsetMembers>& covers, SharedPlaces shared, ApplyToBoard& applyToBoard)
      : covers_(covers), shared_(shared), applyToBoard_(applyToBoard) {}

  void run() {
    // Most units have too few eligible members for any set, and for those the list below is never built.
    const MemberMask eligibleMembers = ks::eligibleMembers(covers_, Size);
    if (digitCount(eligibleMembers) < Size) return;
    for (MemberMask rest = eligibleMembers; rest != 0; rest &= static_cast<MemberMask>(rest - 1))
      eligible_[eligibleCount_++] = std::countr_zero(rest);
    extend<0>(0, 0, 0);
  }

 private:
  // Picks the next member of the set from eligible_[from..]. `united` is the union of the members chosen so
  // far; it stays valid while their extensions are tried, because applying a set never touches its own members.
  template <int Chosen>
  void extend(int from, MemberMask members, PlaceMask united) {
    if constexpr (Chosen == Size) {
      tryApply(members, united);
    } else {
      const int last = eligibleCount_ - (Size - Chosen);
      for (int at = from; at <= last; ++at) {
        const int member = eligible_[at];
        const PlaceMask grown = static_cast<PlaceMask>(united | covers_[member]);
        // A union past k places cannot shrink again by adding members: no extension of this choice applies.
        if (digitCount(grown) > Size) continue;
        extend<Chosen + 1>(at + 1, static_cast<MemberMask>(members | (1u << member)), grown);
      }
    }
  }

  void tryApply(MemberMask members, PlaceMask united) {
    if (digitCount(united) != Size) return;
    if (shared_ == SharedPlaces::Required && placesCoveredOnce(covers_, members) != 0) return;
    for (int i = 0; i < kSubsetMembers; ++i)
      if ((members & (1u << i)) == 0) covers_[i] &= static_cast<PlaceMask>(~united);
    applyToBoard_(members, united);
  }

  std::array<PlaceMask, kSubsetMembers>& covers_;
  const SharedPlaces shared_;
  ApplyToBoard& applyToBoard_;
  std::array<int, kSubsetMembers> eligible_;  // the eligible members in ascending order, built by run()
  int eligibleCount_ = 0;
};

// One search for sets of `size` (2..4) members.
template <typename ApplyToBoard>
void searchSubsets(std::array<PlaceMask, kSubsetMembers>& covers, int size, SharedPlaces shared,
                   ApplyToBoard&& applyToBoard) {
  using Apply = std::remove_reference_t<ApplyToBoard>;
  switch (size) {
    case 2: SubsetSearch<2, Apply>(covers, shared, applyToBoard).run(); return;
    case 3: SubsetSearch<3, Apply>(covers, shared, applyToBoard).run(); return;
    case 4: SubsetSearch<4, Apply>(covers, shared, applyToBoard).run(); return;
    default: return;
  }
}

}  // namespace ks
