/*
 * Tries the picture's path before the run and can undo the trial. claim opens the file and closes
 * it at once, noting in created_ whether it made the file; release deletes only such a file.
 */
#include "app/PngTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "io/OutputFile.h"

namespace ks {

std::optional<std::string> PngTarget::claim(const std::string& pngPath, const std::optional<std::string>& puzzlePath) {
  if (pngPath == kStandardOutputName) return std::nullopt;  // standard output needs no claim
  std::error_code error;
  // With an error code passed, a picture path that does not exist yet counts as different instead
  // of throwing.
  if (puzzlePath && std::filesystem::equivalent(pngPath, *puzzlePath, error))
    return "it is the puzzle file " + *puzzlePath;
  // Non-blocking: a fifo without a reader is refused instead of holding the start.
  constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
  // O_EXCL lets this open succeed only for a new file. An existing one fails with EEXIST and is
  // opened again without O_CREAT or O_TRUNC, so its contents stay.
  int descriptor = ::open(pngPath.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
  if (descriptor >= 0) created_ = pngPath;
  if (descriptor < 0 && errno == EEXIST) descriptor = ::open(pngPath.c_str(), kFlags);
  if (descriptor < 0) return std::string(std::strerror(errno));
  ::close(descriptor);
  return std::nullopt;
}

void PngTarget::release() {
  if (!created_.empty()) std::remove(created_.c_str());
  created_.clear();
}

}  // namespace ks
