#pragma once
// The rows of tests/formats/samples.tsv (name, format tag, string, source; copied with their sources from the
// formats notes), read without the test framework so that the benchmarks read the same rows.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ks::test {

struct FormatSampleRow {
  std::string name;
  std::string tag;
  std::string text;
};

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every row in the order of the file, the header line left out.
inline std::vector<FormatSampleRow> formatSampleRows() {
  std::istringstream lines(fileText(std::filesystem::path(KS_SOURCE_DIR) / "tests/formats/samples.tsv"));
  std::vector<FormatSampleRow> rows;
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    FormatSampleRow row;
    std::getline(fields, row.name, '\t');
    std::getline(fields, row.tag, '\t');
    std::getline(fields, row.text, '\t');
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ks::test
