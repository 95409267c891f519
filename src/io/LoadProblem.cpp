/*
 * Turns a failed load into one line of words for the user. The loader's failure value picks the
 * sentence, and for BadFileName and InvalidFile the path is looked up again, so those answers
 * describe the file system as it is now, a moment after the load itself failed.
 */
#include "io/LoadProblem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "formats/FormatText.h"

namespace ks {

namespace {

// The loader said no without saying why; the file system, asked again, tells what the name is.
std::string whyNotReadable(const std::string& path, const std::string& name) {
  if (path.find('\0') != std::string::npos) return "the file name " + name + " holds a NUL byte";
  struct stat info {};
  // stat follows symbolic links, so a link to a directory is called a directory, and a dangling
  // link ends here with the words for ENOENT.
  if (::stat(path.c_str(), &info) != 0) return "cannot open " + name + ": " + std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return name + " is a directory, not a puzzle file";
  if (S_ISFIFO(info.st_mode)) return name + " is a pipe (FIFO), not a puzzle file; '-' reads standard input";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return name + " is a device, not a puzzle file";
  if (S_ISSOCK(info.st_mode)) return name + " is a socket, not a puzzle file";
  // Opened only to learn errno, for example when permission is denied; nothing is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return "cannot open " + name + ": " + std::strerror(errno);
  ::close(fd);
  return "cannot open " + name;
}

}  // namespace

std::string loadProblemWords(const std::string& path, LoadFailure failure) {
  const std::string name = printable(path);
  switch (failure) {
    case LoadFailure::MissingFile: return "I can't find a file called " + name;
    case LoadFailure::BadFileName: return whyNotReadable(path, name);
    case LoadFailure::InvalidFile: {
      struct stat info {};
      // The same strict comparison as the loader's: a file of exactly 1048576 bytes is not too
      // large.
      if (::stat(path.c_str(), &info) == 0 && info.st_size > kMaxPuzzleFileBytes)
        return name + " is larger than 1 MiB, which no puzzle is";
      return "cannot read " + name + " to its end";
    }
  }
  return "cannot read " + name;
}

}  // namespace ks
