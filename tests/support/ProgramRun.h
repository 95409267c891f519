#pragma once
// Runs the built program with a command line and collects what it printed and how it ended, for the tests of
// the sub-commands.

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace ks::test {

struct ProgramRun {
  int status = -1;  // the exit status, -1 when the program did not end normally
  std::string out;
  std::string err;
};

// `arguments` go into a shell command line as they are (quote what needs quoting); `input` is its standard input.
inline ProgramRun runProgram(const std::string& arguments, const std::string& input = {}) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string stem = "ks-run-" + std::to_string(::getpid());
  const std::filesystem::path inPath = folder / (stem + ".in"), errPath = folder / (stem + ".err");
  std::ofstream(inPath, std::ios::binary) << input;
  const std::string command =
      std::string("'") + KS_BINARY + "' " + arguments + " <'" + inPath.string() + "' 2>'" + errPath.string() + "'";
  ProgramRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream errors(errPath, std::ios::binary);
  run.err.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
  std::filesystem::remove(inPath);
  std::filesystem::remove(errPath);
  return run;
}

// A fresh empty folder for one test's files.
inline std::filesystem::path freshFolder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ks-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The names in a folder, to see that nothing was left behind.
inline std::size_t entriesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

}  // namespace ks::test
