// Whole-file writes: the target holds the new bytes or, after a failure, exactly what it held before, and no
// temporary file is left behind either way.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "io/WholeFile.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// Runs writeWholeFile on real files and checks what it leaves on disk. Each test gets an empty
// folder of its own, so the bytes read back show the state of the target and the number of entries
// shows whether anything else stayed beside it. Tests that change the working folder or the
// permissions undo that before their first assertion, because a failing ASSERT leaves the test at
// once and TearDown still has to remove the folder.
class WholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate folders.
    folder_ = fs::temp_directory_path() / ("whole-file-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Counts direct children only, so a folder with files inside is one entry.
  int entries() const { return static_cast<int>(std::distance(fs::directory_iterator(folder_), {})); }

  fs::path folder_;
};

TEST_F(WholeFileTest, WritesANewFileWithAPlainCreatesMode) {
  const fs::path target = folder_ / "out.txt";
  // The explicit length keeps the bytes after the zero; without it the string would end after 9 of
  // the 17.
  const std::string bytes("line one\n\0binary\xff", 17);
  const Result<void> written = writeWholeFile(target.string(), bytes);
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(contentOf(target), bytes);
  EXPECT_EQ(entries(), 1);
  // umask can only be read by setting it, so the old value is put back at once. With a mask of 022
  // the expected mode is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(WholeFileTest, ReplacesAnExistingFileWhole) {
  const fs::path target = folder_ / "out.txt";
  std::ofstream(target) << "an older and much longer content than the new one\n";
  ASSERT_TRUE(writeWholeFile(target.string(), "new\n").ok());
  EXPECT_EQ(contentOf(target), "new\n");
  ASSERT_TRUE(writeWholeFile(target.string(), "").ok());
  EXPECT_EQ(contentOf(target), "");
  // contentOf gives an empty string for a missing file too; the count shows that the empty file
  // exists.
  EXPECT_EQ(entries(), 1);
}

TEST_F(WholeFileTest, ABareNameIsWrittenInTheWorkingFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(folder_);
  const Result<void> written = writeWholeFile("bare.txt", "x");
  fs::current_path(before);
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(contentOf(folder_ / "bare.txt"), "x");
}

TEST_F(WholeFileTest, AMissingFolderIsRefusedWithTheSystemsReason) {
  const Result<void> written = writeWholeFile((folder_ / "no-such-folder" / "out.txt").string(), "x");
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "No such file or directory");
  EXPECT_EQ(entries(), 0);
}

// The rename is the step that fails here, after the temporary file was written: the old target stays and the
// temporary file goes.
TEST_F(WholeFileTest, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
  const fs::path target = folder_ / "taken";
  // A plain file cannot be renamed over a folder, not even by root.
  fs::create_directories(target / "inside");
  std::ofstream(target / "inside" / "keep.txt") << "kept\n";
  const Result<void> written = writeWholeFile(target.string(), "x");
  ASSERT_FALSE(written.ok());
  EXPECT_FALSE(written.error().empty());
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(contentOf(target / "inside" / "keep.txt"), "kept\n");
  EXPECT_EQ(entries(), 1);
}

// Root may write into a read-only folder, so this case only means something for other users.
TEST_F(WholeFileTest, AReadOnlyFolderLeavesTheExistingTargetUntouched) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path target = folder_ / "out.txt";
  std::ofstream(target) << "before\n";
  // Without write permission no entry can be made or renamed in the folder, though out.txt itself
  // stays writable.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const Result<void> written = writeWholeFile(target.string(), "after\n");
  fs::permissions(folder_, fs::perms::owner_all);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "Permission denied");
  EXPECT_EQ(contentOf(target), "before\n");
  EXPECT_EQ(entries(), 1);
}

}  // namespace
}  // namespace ks
