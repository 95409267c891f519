#include "io/PuzzleLoader.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <sys/stat.h>

namespace ks {

namespace {

// Closes the descriptor on every way out of the reader.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Non-blocking so that opening a fifo cannot wait for a writer; it is refused right after by its type.
int openForReading(const std::string& fileName) {
  int fd = -1;
  do {
    fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

// Reads at most one byte more than the limit, so that a file that grows while it is read is still refused.
std::optional<LoadFailure> readBounded(int fd, std::string& content, std::size_t limit) {
  std::array<char, 65536> chunk{};
  for (;;) {
    ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LoadFailure::InvalidFile;
    if (got == 0) return std::nullopt;
    content.append(chunk.data(), static_cast<std::size_t>(got));
    if (content.size() > limit) return LoadFailure::InvalidFile;
  }
}

std::optional<LoadFailure> readPuzzleFile(const std::string& fileName, std::string& content) {
  // A name with a NUL byte in it cannot reach the file system whole.
  if (fileName.find('\0') != std::string::npos) return LoadFailure::BadFileName;
  int fd = openForReading(fileName);
  if (fd < 0) return errno == ENOENT ? LoadFailure::MissingFile : LoadFailure::BadFileName;
  FileHandle file(fd);
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return LoadFailure::BadFileName;
  if (info.st_size > kMaxPuzzleFileBytes) return LoadFailure::InvalidFile;
  return readBounded(file.fd(), content);
}

LoadResult loadPuzzle(const std::string& fileName) {
  std::string content;
  if (auto failure = readPuzzleFile(fileName, content)) return *failure;
  return parsePuzzle(content);
}

}  // namespace ks
