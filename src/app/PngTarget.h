#pragma once

#include <optional>
#include <string>

namespace ks {

// The --png FILE, tried when the program starts, so that a path that cannot be written fails before any
// solve instead of after a whole session.
class PngTarget {
 public:
  // Refuses the puzzle file named on the command line (the picture would replace the puzzle), then creates
  // the file or opens it for writing, without changing what it holds. The one-line reason when the file
  // cannot be used.
  std::optional<std::string> claim(const std::string& pngPath, const std::optional<std::string>& puzzlePath);
  // The run ends before it has anything to write (no window): a file that the claim created goes again.
  void release();

 private:
  std::string created_;  // the path the claim created, if it did
};

}  // namespace ks
