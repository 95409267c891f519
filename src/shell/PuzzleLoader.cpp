#include "shell/PuzzleLoader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <sys/stat.h>

#include "shell/PuzzleFields.h"

namespace ks {

namespace {

constexpr int kGridPairSpan = 18;

// The puzzle is built apart from the state so that a failure half way leaves the state untouched.
std::string_view gridPair(std::string_view line, int column) {
  auto tail = static_cast<std::size_t>(kGridPairSpan - 2 * column);
  std::size_t start = line.size() > tail ? line.size() - tail : 0;
  return line.substr(start, 2);
}

std::optional<LoadFailure> readGridLine(std::string_view line, int row, Puzzle& puzzle) {
  for (int column = 0; column < kSide; ++column) {
    std::optional<std::int16_t> cage = readNumber(gridPair(line, column));
    if (!cage || *cage < 0 || *cage > kMaxCage) return LoadFailure::InvalidFile;
    puzzle.cageMap.set(column, row, *cage);
    puzzle.cageCount = std::max<int>(puzzle.cageCount, *cage);
  }
  return std::nullopt;
}

std::optional<LoadFailure> readGrid(PuzzleFields& fields, Puzzle& puzzle) {
  for (int row = 0; row < kSide; ++row) {
    std::optional<std::string> line = fields.next();
    if (!line) return LoadFailure::InvalidFile;
    if (auto failure = readGridLine(*line, row, puzzle)) return failure;
  }
  return std::nullopt;
}

// More cells than digits (with room for one to spare) cannot be a cage of a sudoku; refusing them here keeps
// every later table of cage cells within its fixed size.
bool cagesFitTheirLimit(const CageMap& cageMap) {
  std::array<int, kMaxCage + 1> cells{};
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) ++cells[static_cast<std::size_t>(cageMap.at(column, row))];
  return std::all_of(cells.begin() + 1, cells.end(), [](int n) { return n <= kMaxCageCells; });
}

std::optional<LoadFailure> readSums(PuzzleFields& fields, Puzzle& puzzle) {
  for (int cage = 1; cage <= puzzle.cageCount; ++cage) {
    std::optional<std::string> line = fields.next();
    if (!line) return LoadFailure::InvalidFile;
    std::optional<std::int16_t> sum = readNumber(*line);
    if (!sum) return LoadFailure::InvalidFile;
    puzzle.cageSums[static_cast<std::size_t>(cage)] = *sum;
  }
  return std::nullopt;
}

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

// Reads at most one byte more than the limit, so that a file that grows while it is read is still refused.
std::optional<LoadFailure> readAll(int fd, std::string& content) {
  std::array<char, 65536> chunk{};
  for (;;) {
    ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LoadFailure::InvalidFile;
    if (got == 0) return std::nullopt;
    content.append(chunk.data(), static_cast<std::size_t>(got));
    if (content.size() > static_cast<std::size_t>(kMaxPuzzleFileBytes)) return LoadFailure::InvalidFile;
  }
}

}  // namespace

std::optional<LoadFailure> readPuzzleFile(const std::string& fileName, std::string& content) {
  // A name with a NUL byte in it cannot reach the file system whole.
  if (fileName.find('\0') != std::string::npos) return LoadFailure::BadFileName;
  int fd = openForReading(fileName);
  if (fd < 0) return errno == ENOENT ? LoadFailure::MissingFile : LoadFailure::BadFileName;
  FileHandle file(fd);
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return LoadFailure::BadFileName;
  if (info.st_size > kMaxPuzzleFileBytes) return LoadFailure::InvalidFile;
  return readAll(file.fd(), content);
}

LoadResult parsePuzzle(std::string_view content) {
  PuzzleFields fields(content);
  Puzzle puzzle;
  if (auto failure = readGrid(fields, puzzle)) return *failure;
  if (!cagesFitTheirLimit(puzzle.cageMap)) return LoadFailure::InvalidFile;
  if (auto failure = readSums(fields, puzzle)) return *failure;
  return puzzle;
}

LoadResult loadPuzzle(const std::string& fileName) {
  std::string content;
  if (auto failure = readPuzzleFile(fileName, content)) return *failure;
  return parsePuzzle(content);
}

std::optional<LoadFailure> failureOf(const LoadResult& result) {
  if (const LoadFailure* failure = std::get_if<LoadFailure>(&result)) return *failure;
  return std::nullopt;
}

}  // namespace ks
