#include "killer/OverlappingSums.h"

#include "killer/CageCompletion.h"
#include "killer/ChangedCells.h"
#include "killer/JointSum.h"
#include "killer/KillerBoard.h"
#include "killer/TierGroups.h"

namespace ks {

namespace {

// Open cells of a cage and a group together; past it a pair is left alone (the search grows with every cell,
// and on the hard puzzles the pairs that remove something are small).
constexpr int kMaxPairCells = 8;
// Open cells of a group searched with the cages it lies in.
constexpr int kMaxFamilyGroup = 5;
// Steps of one search; past it the pair or group is left alone, which removes nothing.
constexpr long kSearchBudget = 5000;
// Steps of the check that a group's sum alone removes nothing; past it the group is taken as one that does not.
constexpr long kAloneBudget = 1000;

// A sum constraint of the sweep: a cage (cage > 0) or a group of the rule of 45.
struct Constraint {
  HouseGroup group;
  int cage = 0;
};

CellSet unplacedCells(const SolverState& state) {
  CellSet open;
  for (int c = 0; c < kCells; ++c)
    if (state.cube.placedCells()[c] == 0) open.add(c);
  return open;
}

std::string originText(const OpenSum& sum, int cage) {
  return sumText(sum) + (cage != 0 ? " (cage " + std::to_string(cage) + ")" : " (rule of 45)");
}

// The sums as one search: the union of their open cells, each with its sign in every sum.
struct JointCells {
  std::array<int, kMaxJointCells> cell{};
  std::array<JointCell, kMaxJointCells> terms{};
  int size = 0;
};

int signIn(const OpenSum& sum, int c) {
  for (int i = 0; i < sum.size; ++i)
    if (sum.cell[i] == c) return sum.terms[i].sign;
  return 0;
}

template <DeductionSink Sink>
bool searchJoint(SolverState& state, Sink& sink, std::span<const Constraint> constraints, CellSet cells) {
  std::array<OpenSum, kMaxJointSums> sums{};
  std::array<int, kMaxJointSums> targets{};
  for (std::size_t s = 0; s < constraints.size(); ++s) {
    sums[s] = openSumOf(state, constraints[s].group);
    if (!sums[s].fits || !sums[s].allOpen()) return false;
    targets[s] = sums[s].target;
  }
  JointCells joint;
  cells.forEach([&](int c) {
    JointCell term{state.cube.openCells()[c], {}, 0};
    for (std::size_t s = 0; s < constraints.size(); ++s) term.sign[s] = static_cast<std::int8_t>(signIn(sums[s], c));
    for (int j = 0; j < joint.size; ++j) {
      if (!mustDiffer(state, c, joint.cell[j])) continue;
      term.differ = static_cast<std::uint16_t>(term.differ | (1u << j));
      joint.terms[j].differ = static_cast<std::uint16_t>(joint.terms[j].differ | (1u << joint.size));
    }
    joint.cell[joint.size] = c;
    joint.terms[joint.size++] = term;
  });
  const auto n = static_cast<std::size_t>(joint.size);
  std::array<DigitMask, kMaxJointCells> keep{};
  if (jointSumSupports({joint.terms.data(), n}, {targets.data(), constraints.size()}, {keep.data(), n},
                       kSearchBudget) != SumSearch::Found)
    return false;
  return keepInCells(state, sink, Technique::OverlappingSums, {joint.cell.data(), n}, {keep.data(), n},
                     [&](DeductionRecord& record) {
                       record.sum = sums[0].target;
                       std::string text;
                       for (std::size_t s = 0; s < constraints.size(); ++s) {
                         if (constraints[s].cage != 0 && record.cage == 0) record.cage = constraints[s].cage;
                         text += (s == 0 ? "" : s + 1 == constraints.size() ? " and " : ", ");
                         text += originText(sums[s], constraints[s].cage);
                       }
                       record.detail = text + " share cells; no assignment meets them all with the digits removed";
                     });
}

// Whether the group's sum alone removes something: that is the work of the techniques of one sum
// (innie-outie-difference, wide-45), which a solve with them left out must not get back from here.
bool removesAlone(const OpenSum& sum) {
  std::array<DigitMask, kMaxSignedCells> keep{};
  const auto n = static_cast<std::size_t>(sum.size);
  if (signedSumSupports(sum.view(), sum.target, {keep.data(), n}, kAloneBudget) == SumSearch::GaveUp) return false;
  for (std::size_t i = 0; i < n; ++i)
    if ((sum.terms[i].candidates & ~keep[i]) != 0) return true;
  return false;
}

// Each group of the rule of 45 over one to four houses of one kind with each cage that shares open cells with
// it. The groups of wider regions add many pairs and, on the hard puzzles, no removal.
template <DeductionSink Sink>
bool pairSweep(SolverState& state, Sink& sink, CellSet unplaced, CellSet* changed) {
  bool removed = false;
  for (const HouseGroup& group : houseGroupsOf(state)) {
    if (!group.narrow) continue;
    const CellSet groupOpen = killer::unite(group.plus, group.minus) & unplaced;
    if (groupOpen.empty() || killer::cellCount(groupOpen) >= kMaxPairCells) continue;
    bool alone = false, checked = false;
    for (int cage = 1; cage <= state.cageCount && !alone; ++cage) {
      const CellSet cageOpen = state.derived.cageCells[cage] & unplaced;
      if (state.cageSums[cage] == 0 || (cageOpen & groupOpen).empty() || cageOpen == groupOpen) continue;
      const CellSet cells = killer::unite(cageOpen, groupOpen);
      if (killer::cellCount(cells) > kMaxPairCells) continue;
      // All their cells, placed ones too: a placement changes a sum's target.
      const CellSet all = killer::unite(state.derived.cageCells[cage], killer::unite(group.plus, group.minus));
      if (changed != nullptr && (all & *changed).empty()) continue;
      if (!checked) {
        checked = true;
        const OpenSum sum = openSumOf(state, group);
        if ((alone = !sum.fits || !sum.allOpen() || removesAlone(sum))) break;
      }
      const std::array<Constraint, 2> pair{Constraint{{state.derived.cageCells[cage], {}, state.cageSums[cage]}, cage},
                                           Constraint{group, 0}};
      if (!searchJoint(state, sink, pair, cells)) continue;
      removed = true;
      if (changed != nullptr) *changed = killer::unite(*changed, all);
    }
  }
  return removed;
}

// The cages a group's open cells lie in, each with its open cells outside the group; false when there are
// more than a search takes.
bool cagesOfGroup(const SolverState& state, const OpenSum& sum, CellSet groupCells, CellSet unplaced,
                  std::array<CageRest, kMaxCompletedCages>& cages, std::array<int, kMaxCompletedCages>& numbers,
                  std::size_t& count) {
  count = 0;
  for (int i = 0; i < sum.size; ++i) {
    const int cage = state.cageMap.cells()[sum.cell[i]];
    std::size_t k = 0;
    while (k < count && numbers[k] != cage) ++k;
    if (k == count) {
      if (count == kMaxCompletedCages || cage == 0 || state.cageSums[cage] == 0) return false;
      CageRest rest;
      rest.target = state.cageSums[cage];
      bool fits = true;
      state.derived.cageCells[cage].forEach([&](int c) {
        rest.target -= state.cube.placedCells()[c];
        if (!unplaced.contains(c) || groupCells.contains(c)) return;
        if (rest.size == kMaxCageRest) {
          fits = false;
          return;
        }
        rest.candidates[rest.size] = state.cube.openCells()[c];
        for (int j = 0; j < sum.size; ++j)
          if (mustDiffer(state, c, sum.cell[j]))
            rest.sees[rest.size] = static_cast<std::uint16_t>(rest.sees[rest.size] | (1u << j));
        ++rest.size;
      });
      if (!fits) return false;
      numbers[count] = cage;
      cages[count++] = rest;
    }
    cages[k].groupCells = static_cast<std::uint16_t>(cages[k].groupCells | (1u << i));
  }
  return true;
}

// A group of the rule of 45 with every cage it meets: its cells' digits must let those cages complete too.
template <DeductionSink Sink>
bool familySweep(SolverState& state, Sink& sink, CellSet unplaced, CellSet* changed) {
  bool removed = false;
  for (const HouseGroup& group : houseGroupsOf(state)) {
    const CellSet open = killer::unite(group.plus, group.minus) & unplaced;
    if (open.empty() || killer::cellCount(open) > kMaxFamilyGroup) continue;
    const OpenSum sum = openSumOf(state, group);
    if (!sum.fits || !sum.allOpen() || removesAlone(sum)) continue;
    std::array<CageRest, kMaxCompletedCages> cages{};
    std::array<int, kMaxCompletedCages> numbers{};
    std::size_t count = 0;
    if (!cagesOfGroup(state, sum, open, unplaced, cages, numbers, count)) continue;
    CellSet cells = killer::unite(group.plus, group.minus);
    for (std::size_t k = 0; k < count; ++k) cells = killer::unite(cells, state.derived.cageCells[numbers[k]]);
    if (changed != nullptr && (cells & *changed).empty()) continue;
    const auto n = static_cast<std::size_t>(sum.size);
    std::array<DigitMask, kMaxSignedCells> keep{};
    if (cageCompletionSupports(sum.view(), sum.target, {cages.data(), count}, {keep.data(), n}, kSearchBudget) !=
        SumSearch::Found)
      continue;
    const bool removes = keepInCells(
        state, sink, Technique::OverlappingSums, {sum.cell.data(), n}, {keep.data(), n}, [&](DeductionRecord& record) {
          record.sum = sum.target;
          record.cage = numbers[0];
          std::string text = sumText(sum) + " from the rule of 45, with cage";
          text += count > 1 ? "s " : " ";
          for (std::size_t k = 0; k < count; ++k)
            text += (k == 0 ? "" : k + 1 == count ? " and " : ", ") + std::to_string(numbers[k]);
          record.detail = text + " it lies in: the removed digits leave one of them no way to complete";
        });
    removed |= removes;
    if (removes && changed != nullptr) *changed = killer::unite(*changed, cells);
  }
  return removed;
}

// Both sweeps, over only what meets `changed` when it is given.
template <DeductionSink Sink>
bool overlappingSumsOver(SolverState& state, Sink& sink, CellSet* changed) {
  // Two sums together find all that either finds alone: with a technique of one sum left out, this one would
  // only do its work under another name, so it stays out as well.
  constexpr TierMask kOneSum = tierBit(Technique::InnieOutieDifference) | tierBit(Technique::Wide45);
  if ((state.tierLeftOut & kOneSum) != 0) return false;
  const CellSet unplaced = unplacedCells(state);
  if (pairSweep(state, sink, unplaced, changed)) return true;
  return familySweep(state, sink, unplaced, changed);
}

}  // namespace

template <DeductionSink Sink>
bool overlappingSums(SolverState& state, Sink& sink) {
  return overlappingSumsOver(state, sink, nullptr);
}

template <DeductionSink Sink>
bool overlappingSumsWhereChanged(SolverState& state, const CandidateCube& settled, Sink& sink) {
  CellSet changed = cellsThatDiffer(state.cube, settled);
  return overlappingSumsOver(state, sink, &changed);
}

KS_TIER_INSTANTIATE(overlappingSums);
template bool overlappingSumsWhereChanged<NoRecords>(SolverState&, const CandidateCube&, NoRecords&);
template bool overlappingSumsWhereChanged<DeductionLog>(SolverState&, const CandidateCube&, DeductionLog&);

}  // namespace ks
