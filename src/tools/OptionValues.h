#pragma once
// The one way every option reads its number: a plain decimal number, nothing around it (no blanks, no sign,
// no base prefix like 0x10, no inf or nan). A value that is not one is named in a short reason that says what
// the option takes; the reasons are what CLI11 validators return, so they come out as "--timeout: ...".

#include <optional>
#include <string>
#include <string_view>

namespace ks {

// Seconds above 0: digits with an optional fraction and exponent (0.5, 30, 1e3).
std::optional<double> readSeconds(std::string_view value);
std::string secondsProblem(std::string_view value);  // empty when readSeconds takes it

// A whole number from `least` to `most`, digits only.
std::optional<int> readWholeNumber(std::string_view value, int least, int most);
std::string wholeNumberProblem(std::string_view value, int least, int most);

}  // namespace ks
