#include "killer/TierGroups.h"

namespace ks {

std::string killer::cellName(int c) {
  std::string name = "r1c1";
  name[1] = static_cast<char>('1' + c % kSide);
  name[3] = static_cast<char>('1' + c / kSide);
  return name;
}

std::string sumText(const OpenSum& sum) {
  std::string out;
  for (int i = 0; i < sum.size; ++i) {
    if (i > 0 || sum.terms[i].sign < 0) out += sum.terms[i].sign < 0 ? "-" : "+";
    out += killer::cellName(sum.cell[i]);
  }
  out += " = ";
  out += std::to_string(sum.target);
  return out;
}

}  // namespace ks
