#pragma once
// A check report for people: the file name, its problems, the verdict with the solution rows, the search time.

#include <string>

#include "tools/check/CheckReport.h"

namespace ks {

std::string reportForPeople(const CheckReport& report);

}  // namespace ks
