#pragma once
// The program's exit statuses, the one place their numbers appear: Ok when all went well, Failed when a file
// or a result was not good (a puzzle that does not load, no unique solution), Usage for a command line the
// program cannot use, a window it cannot open and output it could not write.

namespace ks {

enum class ExitStatus : int { Ok = 0, Failed = 1, Usage = 2 };

// The number main() returns.
constexpr int exitCode(ExitStatus status) { return static_cast<int>(status); }

}  // namespace ks
