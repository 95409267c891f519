/*
 * Walks breadth first from each open candidate that has a strong link, assuming it false, and
 * removes what conflicts both with that start and with a candidate the chain then makes true.
 * Board supplies the links; Walk holds the queue and the parent of each state, from which a
 * record's chain is read back. Removals go straight to the cube during a walk, while the digit
 * planes and cage facts stay as they were when it began and are rebuilt before the next start.
 * Links from that older picture still hold, as candidates only disappear.
 */
#include "killer/Chains.h"

#include "core/Cell.h"
#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"

namespace ks {
namespace {

using killer::CageTable;

// Cell 10 with digit 5 is node 94, and its states are 188 (false) and 189 (true).
constexpr int kNodes = kCells * kSide;  // node = 9 * cell + digit - 1
constexpr int kStates = 2 * kNodes;     // state = 2 * node + (1 when the node is true)

int cellOf(int node) { return node / kSide; }
int digitOf(int node) { return node % kSide + 1; }
int nodeOf(int cell, int d) { return kSide * cell + d - 1; }

// Candidates by digit: entry d holds the cells of digit d.
using Planes = std::array<CellSet, 10>;

struct Board {
  // The cube is read live, but `open` is a copy that must be refilled after removals.
  const CandidateCube& cube;
  const CageTable& cages;
  Planes open{};

  // Calls f(node) for every node that must be true when `node` is false.
  template <typename F>
  void forStrong(int node, F f) const {
    const int cell = cellOf(node), d = digitOf(node);
    const DigitMask mask = cube.openCells()[cell];
    // The cell's other digit only while d is one of its two: a removal earlier in the walk may have taken d.
    if ((mask & digitBit(d)) != 0 && digitCount(mask) == 2)
      f(nodeOf(cell, std::countr_zero(static_cast<unsigned>(mask & ~digitBit(d)))));
    const killer::HouseTable& houses = killer::houseTable();
    // Expects `cell` to be one of the two places, so that dropping it leaves exactly one. This
    // holds because the walk only visits nodes present in `open`.
    const auto otherPlace = [&](CellSet group) {
      CellSet places = group & open[d];
      if (killer::cellCount(places) != 2) return;
      places.drop(cell);
      f(nodeOf(killer::firstCell(places), d));
    };
    otherPlace(houses.sets[cell / kSide]);
    otherPlace(houses.sets[kSide + cell % kSide]);
    // Cell 33 has quotient 3 and remainder 6, so its three houses are sets 3, 15 and 18 + 3 * 2 +
    // 1 = 25.
    otherPlace(houses.sets[2 * kSide + 3 * (cell % kSide / 3) + cell / kSide / 3]);
    const int c = cages.cageOf[cell];
    // Two places in a cage make a strong link only if the cage must hold d; otherwise both could
    // be false.
    if (c != 0 && cages.cages[c].usable && (cages.cages[c].must & digitBit(d)) != 0) otherPlace(cages.cages[c].set);
  }

  // The nodes that cannot be true together with `node`, by digit.
  Planes weakOf(int node) const {
    const int cell = cellOf(node), d = digitOf(node);
    Planes weak{};
    weak[d] = killer::seenBy(cages, cell) & open[d];
    const DigitMask mask = cube.openCells()[cell];
    for (int e = 1; e <= kSide; ++e)
      if (e != d && (mask & digitBit(e)) != 0) weak[e].add(cell);
    const int c = cages.cageOf[cell];
    if (c == 0 || !cages.cages[c].usable) return weak;
    const killer::CageFacts& cage = cages.cages[c];
    // Digits that share no set with d. In a two-cell cage of sum 10, d = 1 has only 9 as partner,
    // so 2 to 8 in the other cell conflict with it. d itself is left out because seenBy already
    // covers it.
    const DigitMask strangers = static_cast<DigitMask>(kAllDigits & ~cage.partners[d] & ~digitBit(d));
    for (int i = 0; i < cage.size; ++i) {
      const int other = cage.cells[i];
      if (other == cell) continue;
      const DigitMask never = static_cast<DigitMask>(cube.openCells()[other] & strangers);
      for (int e = 1; e <= kSide; ++e)
        if ((never & digitBit(e)) != 0) weak[e].add(other);
    }
    return weak;
  }
};

Planes openPlanes(const CandidateCube& cube) {
  Planes planes{};
  for (int cell = 0; cell < kCells; ++cell) {
    const DigitMask mask = cube.openCells()[cell];
    for (int d = 1; d <= kSide; ++d)
      if ((mask & digitBit(d)) != 0) planes[d].add(cell);
  }
  return planes;
}

// The breadth-first walk from one start; each state is reached once, by its shortest chain.
struct Walk {
  std::array<std::int16_t, kStates> parent{};
  // Raising the stamp makes all old marks stale without clearing the array. One Walk serves at
  // most one walk per node, 729 in all, so the stamp cannot wrap back to an old value.
  std::array<std::uint16_t, kStates> seenAt{};  // the walk that reached the state; 0 = none yet
  std::array<std::int16_t, kStates> queue{};
  std::uint16_t stamp = 0;
};

template <DeductionSink Sink>
void describeChain(Sink& sink, const Walk& walk, int end) {
  if constexpr (Sink::kRecords) {
    std::array<int, kStates> path{};
    int length = 0;
    // Parents lead from the end back to the start, whose parent is -1, so the path is stored
    // backwards and printed from its last entry.
    for (int s = end; s >= 0; s = walk.parent[s]) path[length++] = s;
    DeductionRecord& record = sink.begin(Technique::Chains, length);
    // "r1c1<>5 => r1c9=5 => r4c9<>5 ...": each candidate as the chain finds it, false or true.
    for (int i = length; i-- > 0;) {
      const int node = path[i] / 2;
      sink.addCell(cellOf(node));
      record.digits |= digitBit(digitOf(node));
      if (i + 1 < length) record.detail += " => ";
      record.detail += Cell::fromIndex(cellOf(node)).name();
      record.detail += (path[i] & 1) != 0 ? "=" : "<>";
      record.detail += static_cast<char>('0' + digitOf(node));
    }
  } else {
    (void)sink, (void)walk, (void)end;
  }
}

// Removes what the start and one end that must then be true see in common.
template <DeductionSink Sink>
bool clearBetween(CandidateCube& cube, const Planes& weakOfStart, const Planes& weakOfEnd, const Walk& walk, int end,
                  Sink& sink) {
  Planes both{};
  bool any = false;
  for (int d = 1; d <= kSide; ++d) {
    // If the end is the start itself, now true, assuming it false has refuted itself and both sets
    // of links agree: everything weakly linked to it goes.
    both[d] = weakOfStart[d] & weakOfEnd[d];
    both[d].forEach([&](int cell) {
      // The planes may still list candidates removed earlier in this walk; without this test a
      // record could be begun for nothing.
      if ((cube.openCells()[cell] & digitBit(d)) == 0) both[d].drop(cell);
    });
    any |= !both[d].empty();
  }
  if (!any) return false;
  // Begins the record, so it must come before the removals that are noted in it.
  describeChain(sink, walk, end);
  for (int d = 1; d <= kSide; ++d)
    both[d].forEach([&](int cell) { keepOnlyNoted(cube, cell, static_cast<DigitMask>(~digitBit(d)), sink); });
  endDeduction(sink);
  return true;
}

template <DeductionSink Sink>
bool walkFrom(SolverState& state, Board& board, Walk& walk, int start, Sink& sink) {
  ++walk.stamp;
  const Planes weakOfStart = board.weakOf(start);
  int head = 0, tail = 0;
  std::array<std::uint8_t, kStates> links{};
  const auto reach = [&](int s, int from) {
    if (walk.seenAt[s] == walk.stamp) return;
    walk.seenAt[s] = walk.stamp;
    walk.parent[s] = static_cast<std::int16_t>(from);
    links[s] = from < 0 ? 0 : static_cast<std::uint8_t>(links[from] + 1);
    walk.queue[tail++] = static_cast<std::int16_t>(s);
  };
  reach(2 * start, -1);
  bool removed = false;
  while (head < tail) {
    const int s = walk.queue[head++];
    const int node = s / 2;
    if ((s & 1) != 0) {
      const Planes weak = board.weakOf(node);
      // Every true state is tried as an end, before its own links are followed.
      removed |= clearBetween(state.cube, weakOfStart, weak, walk, s, sink);
      if (links[s] >= kChainLinks) continue;
      for (int e = 1; e <= kSide; ++e) weak[e].forEach([&](int cell) { reach(2 * nodeOf(cell, e), s); });
    } else {
      // True states lie an odd number of links from the start and false ones an even number, so
      // with a limit of 14 the farthest end tried is 13 links away, a chain of 14 candidates.
      if (links[s] >= kChainLinks) continue;
      board.forStrong(node, [&](int next) { reach(2 * next + 1, s); });
    }
  }
  return removed;
}

}  // namespace

template <DeductionSink Sink>
bool chains(SolverState& state, Sink& sink) {
  CageTable cages;
  killer::readCages(state, cages);
  Board board{state.cube, cages};
  board.open = openPlanes(state.cube);
  Walk walk;
  bool removed = false;
  for (int start = 0; start < kNodes; ++start) {
    if (!board.open[digitOf(start)].contains(cellOf(start))) continue;
    bool linked = false;
    board.forStrong(start, [&](int) { linked = true; });
    // From a false start only strong links lead on, so without one the walk would end at once.
    if (!linked) continue;
    if (walkFrom(state, board, walk, start, sink)) {
      removed = true;
      // Refills the table that `board` refers to, so only its planes need assigning again.
      killer::readCages(state, cages);
      board.open = openPlanes(state.cube);
    }
  }
  return removed;
}

template bool chains(SolverState&, NoRecords&);
template bool chains(SolverState&, DeductionLog&);

}  // namespace ks
