#pragma once
// What one elementary deduction of a solve did and why, always in the coordinates of the board as stored:
// inside a quarter turn the techniques see a turned board, and the log (DeductionLog.h) turns every cell and
// unit back before it keeps them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/BoxWalks.h"
#include "core/TechniqueSwitches.h"

namespace ks {

enum class Technique : std::uint8_t {
  Cage,
  CageConfinement,
  InnieOutie,
  NakedSingle,
  HiddenSingle,
  Pointing,
  Claiming,
  NakedSubset,
  HiddenSubset,
  XWing,
  Swordfish,
  Jellyfish,
  // The killer tier, in its order of difficulty; it runs only where the pass loop is stuck.
  CagePermutations,
  CageSplit,
  MinMax,
  InnieOutieDifference,
  Wide45,
  CageComparison,
  KillerSubset,
  CommonPeer,
  Leftovers,
  Parity,
  OverlappingSums,
  Chains,
  Forcing,
};

// The techniques of the pass come first; a summary lists those always and the tier's only where they worked,
// so that an explanation of a solve without the tier reads as it always has.
inline constexpr int kPassTechniqueCount = 12;
inline constexpr int kTechniqueCount = 25;

inline constexpr bool isTierTechnique(Technique technique) {
  return static_cast<int>(technique) >= kPassTechniqueCount;
}

inline constexpr std::uint16_t tierBit(Technique technique) {
  return static_cast<std::uint16_t>(1u << (static_cast<int>(technique) - kPassTechniqueCount));
}

enum class UnitKind : std::uint8_t { None, Column, Row, Box };

// A column or row by its index, a box by its number in reading order (ReadingBoxes), all 0-based.
struct UnitRef {
  UnitKind kind = UnitKind::None;
  std::int8_t index = 0;
  bool operator==(const UnitRef&) const = default;
};

inline bool unitHoldsCell(UnitRef unit, int cell) {
  const int column = cell / kSide, row = cell % kSide;
  switch (unit.kind) {
    case UnitKind::Column: return column == unit.index;
    case UnitKind::Row: return row == unit.index;
    case UnitKind::Box: return ReadingBoxes::boxOf(column, row) == unit.index;
    case UnitKind::None: break;
  }
  return false;
}

struct CellDigits {
  std::uint8_t cell = 0;  // cellIndex
  DigitMask digits = 0;
  bool operator==(const CellDigits&) const = default;
};

struct Placement {
  std::uint8_t cell = 0;  // cellIndex
  std::uint8_t digit = 0;
  bool operator==(const Placement&) const = default;
};

struct DeductionRecord {
  int pass = 0;  // 1 = the first pass of the solve
  Technique technique = Technique::Cage;
  int size = 0;  // cells of a subset, columns of a fish, cells of a sum group; 0 where it means nothing

  // What it looked at. `unit` is the unit searched (the one unit an innie/outie group lies in); `target` the
  // unit whose other cells lose the digits of a pointing or claiming segment.
  UnitRef unit;
  UnitRef target;
  std::vector<std::uint8_t> cells;      // the cells of the pattern
  DigitMask digits = 0;                 // the digits of the pattern
  int cage = 0;                         // cage number (cage and confinement records)
  int sum = 0;                          // target sum of a cage or innie/outie group
  std::vector<DigitMask> combinations;  // the accepted sum combinations of a cage or group
  bool outie = false;                   // innie/outie group: outie form
  std::vector<UnitRef> groupUnits;      // innie/outie group: the set of units it was worked out from
  std::vector<UnitRef> base;            // fish: the lines it was found in
  std::vector<UnitRef> cover;           // fish: the lines it clears
  // Killer tier: what it found, in a few words a reader can check against the board ("r1c1+r1c2 = 9 from
  // the 45 rule on row 1", a chain's links). Written only by a sink that keeps records.
  std::string detail;

  // What it changed: flags that went from open to removed, cell by cell in the order the cells lost them,
  // and the digit it placed.
  std::vector<CellDigits> removed;
  std::optional<Placement> placed;

  // The switch that let the step run, or none for the steps that always run.
  std::optional<Switch> guard;
};

// The switch that guards a technique of the given size (subset or fish size); none for the steps that always
// run. An innie/outie group of one cell runs under io or ic, so its record names the one that was on.
std::optional<Switch> guardOf(Technique technique, int size);

}  // namespace ks
