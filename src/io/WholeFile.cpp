#include "io/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace ks {

namespace {

Result<void> failure(const std::string& path) { return Result<void>::failure(path + ": " + std::strerror(errno)); }

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Result<void> writeWholeFile(const std::string& path, std::string_view bytes) {
  std::string temporary = path + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return failure(path);
  const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  const int savedErrno = errno;
  if (::close(descriptor) != 0 || !written) {
    errno = written ? errno : savedErrno;
    Result<void> failed = failure(path);
    ::unlink(temporary.c_str());
    return failed;
  }
  // mkstemp makes the file private; a written file gets the permissions any new file would.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(temporary.c_str(), 0666 & ~mask);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    Result<void> failed = failure(path);
    ::unlink(temporary.c_str());
    return failed;
  }
  return {};
}

}  // namespace ks
