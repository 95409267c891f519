#pragma once
// How many pieces a set of cells falls into, cells joining where they touch: the one flood fill behind the
// layout check (a cage must be one piece) and the formats that draw cages (whose cells may also meet at a
// corner).

#include <span>

#include "core/Cell.h"

namespace ks {

enum class Touch { SideBySide, AlsoCorners };

// 0 for no cells; a cell listed twice counts once.
int connectedParts(std::span<const Cell> cells, Touch touch);

}  // namespace ks
