#pragma once
// Nine masks on which a sweep over one unit (or one digit's table) found nothing to remove. Such a sweep is a
// function of those nine masks alone and removes only among them, so when the same masks come back the sweep
// would find nothing again and can be skipped: not one removal moves. The memory is kept by content, not by
// tracking changes, so nothing that writes the board has to know about it, and whatever happened in between
// (another solve, a test that edits the cube) cannot make a skip wrong.

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace ks {

using NineMasks = std::array<std::uint16_t, kSide>;

template <int Slots>
class SettledUnits {
 public:
  // No mask of the board reaches bits 10..15 (open digits are bits 1..9, places bits 0..8), so the filler
  // never equals masks taken from it.
  SettledUnits() {
    for (NineMasks& masks : settled_) masks.fill(0xFFFF);
  }

  bool isSettled(int slot, const NineMasks& masks) const { return settled_[slot] == masks; }
  // The sweep of this slot removed nothing from these masks.
  void settle(int slot, const NineMasks& masks) { settled_[slot] = masks; }

 private:
  std::array<NineMasks, Slots> settled_;
};

// Slots of the sweeps that keep one: naked and hidden subsets by size 2..4, orientation (board as stored or
// turned) and unit 0..17; the fish by size 2..4, orientation and digit 1..9.
inline constexpr int kSubsetSlots = 2 * 3 * 2 * 18;
inline constexpr int kFishSlots = 3 * 2 * 9;

struct SettledSweeps {
  SettledUnits<kSubsetSlots> subsets;
  SettledUnits<kFishSlots> fish;
};

}  // namespace ks
