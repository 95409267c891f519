#include "core/DeductionRecord.h"

namespace ks {

std::optional<Switch> guardOf(Technique technique, int size) {
  switch (technique) {
    case Technique::cage:
    case Technique::nakedSingle:
    case Technique::hiddenSingle:
      return std::nullopt;
    case Technique::cageConfinement:
      return Switch::cc;
    case Technique::innieOutie:
      return size == 1 ? Switch::io : Switch::ic;
    case Technique::pointing:
      return Switch::b1;
    case Technique::claiming:
      return Switch::b2;
    case Technique::nakedSubset:
      return size == 2 ? Switch::np : size == 3 ? Switch::nt : Switch::nq;
    case Technique::hiddenSubset:
      return size == 2 ? Switch::hp : size == 3 ? Switch::ht : Switch::hq;
    case Technique::xWing:
      return Switch::xw;
    case Technique::swordfish:
      return Switch::sf;
    case Technique::jellyfish:
      return Switch::jf;
  }
  return std::nullopt;
}

}  // namespace ks
