#include "killer/TierGroups.h"

namespace ks {

namespace {

// r1c1 names (row first, 1-based); core keeps no cell names of its own.
std::string cellName(int c) {
  std::string name = "r1c1";
  name[1] = static_cast<char>('1' + c % kSide);
  name[3] = static_cast<char>('1' + c / kSide);
  return name;
}

}  // namespace

std::string sumText(const OpenSum& sum) {
  std::string out;
  for (int i = 0; i < sum.size; ++i) {
    if (i > 0 || sum.terms[i].sign < 0) out += sum.terms[i].sign < 0 ? "-" : "+";
    out += cellName(sum.cell[i]);
  }
  out += " = ";
  out += std::to_string(sum.target);
  return out;
}

}  // namespace ks
