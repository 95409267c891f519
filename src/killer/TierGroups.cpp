/*
 * Writes a signed sum as text; the first term shows a sign only when negative, later terms always
 * do.
 */
#include "killer/TierGroups.h"

#include "core/Cell.h"

namespace ks {

std::string sumText(const OpenSum& sum) {
  std::string out;
  for (int i = 0; i < sum.size; ++i) {
    if (i > 0 || sum.terms[i].sign < 0) out += sum.terms[i].sign < 0 ? "-" : "+";
    out += Cell::fromIndex(sum.cell[i]).name();
  }
  out += " = ";
  out += std::to_string(sum.target);
  return out;
}

}  // namespace ks
