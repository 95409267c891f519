#include "io/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace ks {

namespace {

Error systemError(int error) { return Error{std::strerror(error)}; }

// The folder part of the path, "." for a bare name; the temporary file must live on the target's file system
// for the rename to replace it in one step.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Read once: umask can only be read by setting it, and doing that again while other threads create files would
// give their files the wrong mode.
mode_t createMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

Result<void> writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return systemError(errno);
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return {};
}

// Fills, syncs and closes the open temporary file; the descriptor is closed whatever happens.
Result<void> finishTemporary(int fd, std::string_view bytes) {
  Result<void> written = writeAll(fd, bytes);
  if (written.ok() && ::fchmod(fd, createMode()) != 0) written = systemError(errno);
  if (written.ok() && ::fsync(fd) != 0) written = systemError(errno);
  if (::close(fd) != 0 && written.ok()) written = systemError(errno);
  return written;
}

}  // namespace

Result<void> writeWholeFile(const std::string& path, std::string_view bytes) {
  if (path.empty() || path.find('\0') != std::string::npos) return systemError(ENOENT);
  const std::string pattern = folderOf(path) + "/." + baseOf(path) + ".XXXXXX";
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return systemError(errno);
  Result<void> result = finishTemporary(fd, bytes);
  if (result.ok() && ::rename(temporary.data(), path.c_str()) != 0) result = systemError(errno);
  if (!result.ok()) ::unlink(temporary.data());
  return result;
}

}  // namespace ks
