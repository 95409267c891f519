#include "killer/CommonPeer.h"

#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"
#include "killer/TierGroups.h"

namespace ks {
namespace {

using killer::CageTable;

// d leaves the cells that see every one of `places`; the record names the group (a cage or a unit).
template <DeductionSink Sink, typename Describe>
bool clearCommonPeers(SolverState& state, const CageTable& cages, CellSet places, int d, Describe describe,
                      Sink& sink) {
  if (places.empty()) return false;
  CellSet targets;
  (killer::seenByAll(cages, places)).forEach([&](int cell) {
    if ((state.cube.openCells()[cell] & digitBit(d)) != 0) targets.add(cell);
  });
  if (targets.empty()) return false;
  if constexpr (Sink::kRecords) {
    DeductionRecord& record = sink.begin(Technique::CommonPeer, killer::cellCount(places));
    record.digits = digitBit(d);
    describe(record);
    places.forEach([&](int cell) { sink.addCell(cell); });
    record.detail = std::string(record.cage != 0 ? "the cage" : "the unit") + " must hold " +
                    static_cast<char>('0' + d) + " in these cells; what sees them all cannot";
  }
  targets.forEach([&](int cell) { keepOnlyNoted(state.cube, cell, static_cast<DigitMask>(~digitBit(d)), sink); });
  endDeduction(sink);
  return true;
}

UnitRef unitOfHouse(int house) {
  const auto index = static_cast<std::int8_t>(house % kSide);
  return {house < kSide ? UnitKind::Column : house < 2 * kSide ? UnitKind::Row : UnitKind::Box, index};
}

}  // namespace

template <DeductionSink Sink>
bool commonPeer(SolverState& state, Sink& sink) {
  CageTable cages;
  killer::readCages(state, cages);
  // Taken once: places only shrink while the technique runs, and a group's places counted too wide give
  // fewer common peers, never a wrong one.
  std::array<CellSet, 10> planes{};
  for (int d = 1; d <= kSide; ++d) planes[d] = killer::placesOf(state.cube, d);
  bool removed = false;
  for (int c = 1; c <= cages.count; ++c) {
    const killer::CageFacts& cage = cages.cages[c];
    if (!cage.usable) continue;
    for (int d = 1; d <= kSide; ++d) {
      if ((cage.must & digitBit(d)) == 0) continue;
      const CellSet places = cage.set & planes[d];
      removed |= clearCommonPeers(
          state, cages, places, d, [&](DeductionRecord& record) { record.cage = c; }, sink);
    }
  }
  const killer::HouseTable& houses = killer::houseTable();
  for (int h = 0; h < killer::kHouses; ++h) {
    for (int d = 1; d <= kSide; ++d) {
      const CellSet places = houses.sets[h] & planes[d];
      // A digit with one place is a single; the pass loop's singles place it.
      if (killer::cellCount(places) < 2) continue;
      removed |= clearCommonPeers(
          state, cages, places, d, [&](DeductionRecord& record) { record.unit = unitOfHouse(h); }, sink);
    }
  }
  return removed;
}

template bool commonPeer(SolverState&, NoRecords&);
template bool commonPeer(SolverState&, DeductionLog&);

}  // namespace ks
