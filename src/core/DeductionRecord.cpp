/*
 * Maps a technique, and for groups and subsets also its size, to the switch that lets it run.
 */
#include "core/DeductionRecord.h"

namespace ks {

std::optional<Switch> guardOf(Technique technique, int size) {
  switch (technique) {
    case Technique::Cage:
    case Technique::NakedSingle:
    case Technique::HiddenSingle: return std::nullopt;
    case Technique::CageConfinement: return Switch::cc;
    case Technique::InnieOutie: return size == 1 ? Switch::io : Switch::ic;
    case Technique::Pointing: return Switch::b1;
    case Technique::Claiming: return Switch::b2;
    // A size other than 2 or 3 gets the last switch, even the 0 that DeductionLog::begin defaults
    // to, so subsets must pass their real size.
    case Technique::NakedSubset: return size == 2 ? Switch::np : size == 3 ? Switch::nt : Switch::nq;
    case Technique::HiddenSubset: return size == 2 ? Switch::hp : size == 3 ? Switch::ht : Switch::hq;
    case Technique::XWing: return Switch::xw;
    case Technique::Swordfish: return Switch::sf;
    case Technique::Jellyfish: return Switch::jf;
    default: break;  // the killer tier has no switch
  }
  return std::nullopt;
}

}  // namespace ks
