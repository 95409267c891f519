/*
 * Compares each usable cage with every other usable cage lying wholly among the cells that all of
 * the first one's cells see, and drops the sets of the first that leave the second none. Pairs are
 * taken in both orders, so either cage can lose sets to the other. Removals reach the cube at once
 * and the cage table is then refilled, so later pairs build on earlier ones.
 */
#include "killer/CageComparison.h"

#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"
#include "killer/TierGroups.h"

namespace ks {
namespace {

using killer::CageFacts;

// Whether `other` can take a set that shares no digit with `set`.
bool leavesASet(const CageFacts& other, DigitMask set) {
  // One disjoint set is enough. If `other` can only be {1,3}, the set {1,5} shares the 1 and
  // fails, while {2,4} passes.
  for (int k = 0; k < other.combinationCount; ++k)
    if ((other.combinations[k] & set) == 0) return true;
  return false;
}

}  // namespace

template <DeductionSink Sink>
bool cageComparison(SolverState& state, Sink& sink) {
  killer::CageTable cages;
  killer::readCages(state, cages);
  bool removed = false;
  for (int a = 1; a <= cages.count; ++a) {
    const CageFacts& cage = cages.cages[a];
    if (!cage.usable) continue;
    const CellSet seen = killer::seenByAll(cages, cage.set);
    for (int b = 1; b <= cages.count; ++b) {
      const CageFacts& other = cages.cages[b];
      if (b == a || !other.usable || !killer::isWithin(other.set, seen)) continue;
      bool drops = false;
      for (int k = 0; k < cage.combinationCount; ++k) drops |= !leavesASet(other, cage.combinations[k]);
      // The record is begun only once some set is known to fall, and before the removals, which
      // are reported to the same sink.
      if (!drops) continue;
      if constexpr (Sink::kRecords) {
        DeductionRecord& record = sink.begin(Technique::CageComparison, cage.size);
        record.cage = a;
        record.sum = cage.sum;
        for (int k = 0; k < cage.combinationCount; ++k)
          if (leavesASet(other, cage.combinations[k])) record.combinations.push_back(cage.combinations[k]);
        record.digits = other.may;
        for (int i = 0; i < cage.size; ++i) sink.addCell(cage.cells[i]);
        for (int i = 0; i < other.size; ++i) sink.addCell(other.cells[i]);
        record.detail = "every cell of cage " + std::to_string(b) + " (sum " + std::to_string(other.sum) +
                        ") sees every cell of it, so they share no digit";
      }
      const bool fell = killer::keepCageSets(
          state.cube, cage, [&](DigitMask set) { return leavesASet(other, set); }, sink);
      endDeduction(sink);
      // The cages' sets are read again before the next comparison.
      if (fell) killer::readCages(state, cages);
      removed |= fell;
    }
  }
  return removed;
}

template bool cageComparison(SolverState&, NoRecords&);
template bool cageComparison(SolverState&, DeductionLog&);

}  // namespace ks
