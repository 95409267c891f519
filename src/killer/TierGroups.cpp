#include "killer/TierGroups.h"

#include "core/Cell.h"

namespace ks {

std::string sumText(const OpenSum& sum) {
  std::string out;
  for (int sign : {1, -1}) {
    for (int reading = 0; reading < kCells; ++reading) {
      const Cell cell = Cell::fromReadingIndex(reading);
      for (int i = 0; i < sum.size; ++i) {
        if (sum.cell[i] != cell.index() || sum.terms[i].sign != sign) continue;
        if (!out.empty() || sign < 0) out += sign < 0 ? "-" : "+";
        out += cell.name();
      }
    }
  }
  out += " = ";
  out += std::to_string(sum.target);
  return out;
}

}  // namespace ks
