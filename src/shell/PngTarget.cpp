/*
 * Tests a PNG path by really opening it, and returns a reason only when it cannot be used.
 */
#include "shell/PngTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ks {

std::optional<std::string> claimPngFile(const std::string& pngPath, const std::optional<std::string>& puzzlePath) {
  std::error_code error;
  // With the error code, a picture that does not exist yet compares as different instead of
  // throwing.
  if (puzzlePath && std::filesystem::equivalent(pngPath, *puzzlePath, error))
    return "it is the puzzle file " + *puzzlePath;
  // There is no O_TRUNC, so an existing file keeps its content; O_NONBLOCK keeps a fifo without a
  // reader from blocking the start.
  const int descriptor = ::open(pngPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return std::string(std::strerror(errno));
  ::close(descriptor);
  return std::nullopt;
}

}  // namespace ks
